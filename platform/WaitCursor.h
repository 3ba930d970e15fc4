#pragma once

// Shows the hourglass for as long as it lives; restores the cursor on every
// path out of the scope. Does nothing without a graphical application.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool active_ = false;
};
