/*
 * Fills a subcommand's own variables from its argument list. The setup calls only record names and
 * destinations and return the object for chaining; Parse then walks the arguments and writes
 * through the stored pointers and callbacks. The caller's variables must therefore outlive the
 * last Parse. Parsing stops at the first bad argument and leaves what earlier ones already wrote.
 */
#include "tools/DevOptions.h"

#include "core/TextConversion.h"

DevOptions& DevOptions::Text(const QString& name, QString& target) {
    return Value(name, [&target](const QString& value) {
        target = value;
        return true;
    });
}

DevOptions& DevOptions::Number(const QString& name, int& target) {
    return Value(name, [&target](const QString& value) { return TryStrToInt(value, target); });
}

DevOptions& DevOptions::Number(const QString& name, std::optional<int>& target) {
    return Value(name, [&target](const QString& value) {
        int number = 0;
        if (!TryStrToInt(value, number))
            return false;
        // Set only after the conversion succeeded, so a bad value leaves the optional as it was.
        target = number;
        return true;
    });
}

DevOptions& DevOptions::Value(const QString& name, std::function<bool(const QString&)> take,
                              const QString& badValue) {
    options_.push_back({name, nullptr, std::move(take), badValue});
    return *this;
}

DevOptions& DevOptions::Flag(const QString& name, bool& target) {
    // The empty callback is never called, because Parse tests the flag pointer first.
    options_.push_back({name, &target, {}, {}});
    return *this;
}

DevOptions& DevOptions::Plain(QString& target) {
    // The string must be empty before Parse, which takes a non-empty one as already filled.
    plain_ = &target;
    return *this;
}

DevOptions& DevOptions::Plain(QStringList& targets) {
    plainList_ = &targets;
    return *this;
}

bool DevOptions::Parse(const QStringList& args, QString& error) const {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const Option* option = nullptr;
        // The search runs on after a match, so of two options with the same name the later one
        // wins.
        for (const Option& candidate : options_)
            if (candidate.name == a)
                option = &candidate;
        if (option && option->flag) {
            *option->flag = true;
        } else if (option) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const QString& value = args[++i];
            if (!option->take(value)) {
                error = option->badValue.isEmpty() ? "bad value for " + a + ": " + value : option->badValue;
                return false;
            }
        } else if (!a.startsWith("--") && plainList_) {
            *plainList_ << a;
        } else if (!a.startsWith("--") && plain_ && plain_->isEmpty()) {
            *plain_ = a;
        } else {
            error = "unknown argument: " + a;
            return false;
        }
    }
    return true;
}

bool DevOptions::Parse(const QStringList& args) const {
    QString error;
    return Parse(args, error);
}
