#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The arguments of a subcommand: options with a value ("--name value"),
// flags ("--name") and plain arguments, read in order. A value is the next
// argument whatever it looks like.
class DevOptions {
public:
    DevOptions& Text(const QString& name, QString& target);
    // A whole number; anything else is a bad value.
    DevOptions& Number(const QString& name, int& target);
    DevOptions& Number(const QString& name, std::optional<int>& target);
    // The value through `take`, false for a bad value; the error is
    // badValue, or "bad value for NAME: VALUE" without one. An option
    // given again is taken again.
    DevOptions& Value(const QString& name, std::function<bool(const QString& value)> take,
                      const QString& badValue = QString());
    DevOptions& Flag(const QString& name, bool& target);
    // One plain argument; a second one is unknown.
    DevOptions& Plain(QString& target);
    // Every plain argument.
    DevOptions& Plain(QStringList& targets);

    // False with the error: "NAME needs a value", a bad value's text, or
    // "unknown argument: ARG".
    bool Parse(const QStringList& args, QString& error) const;
    bool Parse(const QStringList& args) const;

private:
    struct Option {
        QString name;
        bool* flag = nullptr;
        std::function<bool(const QString&)> take;
        QString badValue;
    };
    std::vector<Option> options_;
    QString* plain_ = nullptr;
    QStringList* plainList_ = nullptr;
};
