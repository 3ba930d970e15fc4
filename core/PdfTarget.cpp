#include "core/PdfTarget.h"

#include <cerrno>

#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/AtomicFile.h"
#include "platform/MessageService.h"

bool PdfTargetReplaceable(const QString& path, const QString& headingKey) {
    const int error = Platform::ReplaceError(path);
    if (error == 0)
        return true;
    // Only a file the system says is in use is open in another program; any
    // other cause (a read-only disk, no right to write, no folder) is told
    // as the system gave it.
    if (error == ETXTBSY)
        Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_PYTANIE_PDF_IS_OPEN"), path));
    else
        TellSaveFailed(path, error, headingKey);
    return false;
}
