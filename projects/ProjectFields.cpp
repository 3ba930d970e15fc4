#include "projects/ProjectFields.h"

namespace {
const QString kProject = QStringLiteral("Project");
}

int BoundedCount(int count) { return count < 0 ? 0 : (count > kMaxStoredListLength ? kMaxStoredListLength : count); }

void ExchangeProjectFields(XJ_Settings& settings, bool load, GF_WachlarzProjekt& project,
                           std::span<const ProjectField> fields, bool withData) {
    for (const ProjectField& field : fields) {
        if (field.DataOnly && !withData)
            continue;
        const QString key = QString::fromLatin1(field.Key);
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, ProjectSpecialExchange>)
                    member(settings, load, project);
                else if constexpr (std::is_same_v<M, QString GF_WachlarzProjekt::*>)
                    settings.ExchangeText(load, kProject, key, project.*member);
                else if constexpr (std::is_same_v<M, int GF_WachlarzProjekt::*>)
                    settings.ExchangeInt(load, kProject, key, project.*member);
                else if constexpr (std::is_same_v<M, bool GF_WachlarzProjekt::*>)
                    settings.ExchangeBool(load, kProject, key, project.*member);
                else
                    settings.ExchangeDouble(load, kProject, key, project.*member);
            },
            field.Member);
    }
}
