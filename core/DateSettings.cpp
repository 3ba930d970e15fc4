/*
 * Defines the shared date settings with the values that hold until other code assigns new ones.
 */
#include "core/DateSettings.h"

QString NNDisplayText = QStringLiteral("N.N.");
QString NNStoredText = QStringLiteral("#NN#");
QString AboutWord = QStringLiteral("około");
QString BeforeWord = QStringLiteral("przed");
QString AfterWord = QStringLiteral("po");
QString LikelyWord = QStringLiteral("prawdopodobnie");
QString BeforeChristWord = QStringLiteral("p.n.e.");
bool DateSymbolMode = false;
bool DateSymbolsAscii = false;
QString DateFormat = QStringLiteral("dd-MMM-yyyy");
int DateFormatKind = 1;
bool DateSuffixR = true;
QString DateSeparator = QStringLiteral("-");

// Leaves DateFormatKind and the symbol switches alone; DateDisplayScope puts back both values set
// here.
void SetDateFormat(const QString& format, bool addSuffix) {
    DateFormat = format;
    DateSuffixR = addSuffix;
}
