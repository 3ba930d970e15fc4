#pragma once
#include <QString>
#include <QUrl>

// The translation service the translator tools ask for missing texts: the
// script "getTranslate.php" on the maker's server, over plain HTTP. The
// service takes the form fields LANG (target), LANG_SRC (source) and TEXT
// and answers with a three-character status prefix and the translation, or
// with a text containing "ER:".

// The service's address; follows QUORVANE_SERVER_URL as the other requests
// to the maker's server do.
QUrl TranslationServiceUrl();

// The translation a reply body carries: the body from its fourth character
// on; "" for an error reply ("ER:" anywhere) and for a body of three
// characters or fewer.
QString TranslationFromReply(const QString& body);

struct TranslationReply {
    bool Sent = false;  // false: no usable answer came back; see Error
    QString Error;      // what went wrong, for the user
    QString Text;       // the translation ("" when the service had none)
};

// One synchronous form post (UTF-8, form-urlencoded) of the text to the
// service. The window is repainted while it waits; user input waits.
TranslationReply MachineTranslate(const QString& source, const QString& target, const QString& text);
