#include "core/PdfTarget.h"

#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"

bool PdfTargetReplaceable(const QString& path) {
    if (Platform::CanReplaceFile(path))
        return true;
    Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_PYTANIE_PDF_IS_OPEN"), path));
    return false;
}
