/*
 * Connects the book builder to the functions that draw its sections. The table is filled on the
 * first call, and later calls return the same object, so a change made through the reference stays
 * for the rest of the run.
 */
#include "book/BookBuilder.h"
#include "book/DescendantsList.h"
#include "book/FrontPages.h"
#include "book/NarrativePages.h"
#include "book/PersonList.h"
#include "book/SchemaPages.h"
#include "book/StatisticsSection.h"
#include "book/SurnameIndex.h"
#include "projects/KRIndeks.h"

// The section drawers the program has: each part that draws a book section
// sets its entry here.
BookSectionDrawers& BookSections() {
    static BookSectionDrawers sections = [] {
        BookSectionDrawers s;
        s.TitlePage = &DrawTitlePage;
        s.Introduction = &DrawIntroductionPage;
        s.Narrative = [](GF_WachlarzDraw& engine) { DrawNarrative(engine); };
        s.Statistics = [](GF_WachlarzDraw& engine) { DrawStatistics(engine); };
        s.TextFilePage = &DrawTextFilePage;
        s.NotesPage = &DrawNotesPage;
        s.AncestorsSchemaPage = &DrawSchemaPage;
        s.DescendantsSchema = &DrawDescendantSchema;
        s.PersonList = &DrawPersonList;
        // Indeks() is called when the section is drawn, not when the table is filled.
        s.Index = [](GF_WachlarzDraw& engine) { DrawIndex(engine, Indeks()); };
        return s;
    }();
    return sections;
}
