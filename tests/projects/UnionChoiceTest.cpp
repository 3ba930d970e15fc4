/*
 * Checks how the builder picks the proband's union, both for the marital view and for the choice
 * of whose children are shown. Each test builds a small family in a PersonSetsFixture, drops the
 * model's indexes, sets the proband and calls the choice directly. The question goes to an Asked
 * recorder installed as AskUnion, or, where none is installed, to the scripted message answers.
 * The tests compare the returned code, the ids left in the project and the text of the question.
 */
#include <gtest/gtest.h>

#include "PersonSetsTestSupport.h"

namespace {
// Stands in for the question: it keeps a copy of each request and replies with the current
// `answer`. The lambda captures `this` and reads `answer` at call time, so a test can change the
// reply between calls without installing the dialog again, but the object must stay in place while
// the builder may ask.
struct Asked {
    std::vector<UnionChoiceRequest> requests;
    int answer = 0;
    UnionChoiceDialog dialog() {
        return [this](const UnionChoiceRequest& r) {
            requests.push_back(r);
            return answer;
        };
    }
};
}  // namespace

// Return codes seen here: 0 when no union is usable, 1 when one was chosen. A union counts as
// usable if its family exists and has a partner.
TEST(UnionChoice, SpouseUnionNeedsAFamilyAndAPartner) {
    PersonSetsFixture f("QJ");
    Asked asked;
    f.builder.AskUnion = asked.dialog();
    f.project.ProbanKsiegaMalzenska = true;
    const int p = f.Person("P", 1);
    const int alone = f.Family(p, -1, {});
    f.model.InvalidateIndexes();
    f.project.ProbantID = p;
    // One union without a partner: nothing usable.
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), 0);
    EXPECT_EQ(f.project.WybranyZwiazekID, -1);
    // Of several, one usable: taken without a question.
    const int w = f.Person("Wanda", 0);
    const int usable = f.Family(p, w, {});
    // Person 0 is the proband, who now has three family ids: the one without a partner, Wanda's
    // and 777. Two drop out, so one candidate remains and no question is asked.
    f.model.PersonAt(0).AddFamilyId(777);  // no such family
    f.model.InvalidateIndexes();
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), 1);
    EXPECT_EQ(f.project.WybranyZwiazekID, usable);
    EXPECT_EQ(f.project.WybranyMalzonekID, w);
    EXPECT_TRUE(asked.requests.empty());
    Q_UNUSED(alone);

    // A failed QJ build tells why.
    ScriptedAnswers answers;
    // A second fixture whose proband has no family at all. Build turns the missing union into -1
    // and one message, which the scripted answers catch.
    PersonSetsFixture lone("QJ");
    lone.project.ProbanKsiegaMalzenska = true;
    const int single = lone.Person("Sam", 1);
    EXPECT_EQ(lone.Build(single), -1);
    EXPECT_EQ(answers.Texts(), QStringList({QString::fromUtf8(
                                   "Dla Nestoria i włączonej opcji Księga małżeńska probant musi mieć przynajmniej "
                                   "jeden związek!")}));
}

// Item positions and family positions differ here, so an answer has to be mapped back to its union
// through the list of offered ones.
TEST(UnionChoice, SeveralUnionsAskWithThePreviousChoicePreselected) {
    PersonSetsFixture f("YV");
    Asked asked;
    f.builder.AskUnion = asked.dialog();
    f.project.ProbanKsiegaMalzenska = true;
    const int p = f.Person("P", 1), a = f.Person("Anna", 0), b = f.Person("Beata", 0), c = f.Person("Celina", 0);
    // Person 2 is Beata, after P at 0 and Anna at 1. The value shows up in her item as "z d. Lis";
    // the others have none and get the plain name.
    f.model.PersonAt(2).Rodowe = "Lis";
    f.Family(p, a, {});
    f.Family(p, -1, {});  // no partner: no item, so items and unions differ in position
    const int ub = f.Family(p, b, {});
    const int uc = f.Family(p, c, {});
    f.model.InvalidateIndexes();
    f.project.ProbantID = p;
    // The earlier choice, Celina's union, is the fourth family but the third item, hence the
    // expected preselection of 2.
    f.project.WybranyZwiazekID = uc;
    // Item 1 is Beata, whose union is the third family. Using 1 as a family position would give
    // the union without a partner.
    asked.answer = 1;
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), 1);
    ASSERT_EQ(asked.requests.size(), 1u);
    EXPECT_EQ(asked.requests[0].Items, QStringList({"Anna Nowak", "Beata Nowak z d. Lis", "Celina Nowak"}));
    EXPECT_EQ(asked.requests[0].Preselected, 2);
    EXPECT_EQ(asked.requests[0].Content,
              QString::fromUtf8("Probant ma kilka związków. Wybierz związek, który ma być użyty w tym projekcie."));
    EXPECT_EQ(f.project.WybranyZwiazekID, ub);
    EXPECT_EQ(f.project.WybranyMalzonekID, b);
    // Cancel: no union.
    asked.answer = -1;
    // Cancelling returns -1, unlike the 0 for no usable union, and also clears the union chosen a
    // moment ago.
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), -1);
    EXPECT_EQ(f.project.WybranyZwiazekID, -1);
    // Editions and views without a marital choice need none.
    f.project.ProbanKsiegaMalzenska = false;
    // The recorder would still answer -1, so a result of 1 shows that it was not consulted. The
    // count of 2 below covers the real choice and the cancelled one.
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), 1);
    ProductCode = "UQ";
    f.project.ProbanKsiegaMalzenska = true;
    EXPECT_EQ(f.builder.ChooseSpouseUnion(), 1);
    EXPECT_EQ(asked.requests.size(), 2u);
}

// The items are the unions with children, then "all" if there are at least two, then "no
// children", which is preselected. The result is a family id, -10 for all or -1 for none.
TEST(UnionChoice, ChildrenUnion) {
    PersonSetsFixture f("YV");
    Asked asked;
    f.builder.AskUnion = asked.dialog();
    const int p = f.Person("P", 1), k = f.Person("K", 1);
    // Partner 404 cannot be looked up, yet the union is still offered, under the name "N.N.",
    // because it has a child.
    const int withChild = f.Family(p, 404, {k});  // partner not in the data
    f.Family(p, -1, {});                          // no children: not offered
    f.model.InvalidateIndexes();
    f.project.ProbantID = p;
    struct Case {
        int answer;
        int result;
    };
    // With one union, answer 0 is that union and 1 is already "no children". Cancelling gives the
    // same -1 as that entry.
    for (const Case& c : {Case{0, withChild}, Case{1, -1}, Case{-1, -1}}) {
        asked.answer = c.answer;
        EXPECT_EQ(f.builder.ChooseChildrenUnion(), c.result) << c.answer;
    }
    const UnionChoiceRequest& r = asked.requests.back();
    EXPECT_EQ(r.Items, QStringList({"N.N.", "Projekt bez dzieci probanta"}));
    EXPECT_EQ(r.Preselected, 1);
    EXPECT_EQ(r.Caption, QString::fromUtf8("Wybór związku"));
    EXPECT_EQ(f.builder.ZwiazkiZDziecmi, std::vector<int>({withChild}));
    EXPECT_EQ(f.project.WybranyZwiazekID, -1);

    // Two unions with children add "all".
    const int w = f.Person("Wanda", 0), k2 = f.Person("K2", 0);
    f.Family(p, w, {k2});
    f.model.InvalidateIndexes();
    // With two unions, positions 0 and 1 are the unions, 2 is "all" and 3 is "no children".
    asked.answer = 2;
    EXPECT_EQ(f.builder.ChooseChildrenUnion(), -10);
    EXPECT_EQ(asked.requests.back().Items,
              QStringList({"N.N.", "Wanda Nowak", QString::fromUtf8("Pokaż dzieci ze wszystkich związków"),
                           "Projekt bez dzieci probanta"}));
    EXPECT_EQ(asked.requests.back().Preselected, 3);

    // The marital view and the books never ask.
    const size_t before = asked.requests.size();
    f.project.ProbanKsiegaMalzenska = true;
    EXPECT_EQ(f.builder.ChooseChildrenUnion(), -1);
    ProductCode = "QJ";
    EXPECT_EQ(f.builder.ChooseChildrenUnion(), -1);
    // It held two unions after the previous question, so a call that does not ask still empties
    // the list.
    EXPECT_TRUE(f.builder.ZwiazkiZDziecmi.empty());
    EXPECT_EQ(asked.requests.size(), before);
}

// No AskUnion is installed here, so the builder's own default question runs and ends up in the
// scripted answers.
TEST(UnionChoice, TheProgramsBuilderAsksThroughTheRadioQuestion) {
    ScriptedAnswers answers;
    PersonSetsFixture f("YV");
    const int p = f.Person("P", 1), k = f.Person("K", 1);
    // A union without a partner is offered here because it has a child; the spouse choice would
    // skip it.
    const int u = f.Family(p, -1, {k});
    f.model.InvalidateIndexes();
    f.project.ProbantID = p;
    // One answer for two calls: the second finds the queue empty, which counts as cancelling.
    answers.Push(0);
    EXPECT_EQ(f.builder.ChooseChildrenUnion(), u);
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::RadioChoice);
    EXPECT_EQ(answers.Requests()[0].defaultChoice, 1);
    EXPECT_EQ(f.builder.ChooseChildrenUnion(), -1);  // unanswered: cancelled
}
