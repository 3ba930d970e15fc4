#pragma once

// Shows the hourglass for as long as it lives; restores the cursor on every
// path out of the scope. Does nothing without a graphical application.
// Work that lets the user go on (a program started beside this one) shows
// the arrow with the hourglass instead.
class TWaitCursor {
public:
    explicit TWaitCursor(bool userMayGoOn = false);
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool active_ = false;
};
