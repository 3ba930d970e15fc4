#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The windows whose captions the language table carries for the translation
// editor, listed for the captions probe and the tests that check their
// sections. Each layer with windows registers its own at start-up (layers
// point down only, so no lower layer can list the windows above it); a
// window is built hidden, as the program creates it, under the form name its
// captions are keyed by.
struct CaptionWindow {
    QString FormName;
    std::function<std::unique_ptr<QWidget>()> Build;
};

// A window built by its default constructor.
template <class Form>
CaptionWindow CaptionWindowOf(const QString& formName) {
    return {formName, [] { return std::unique_ptr<QWidget>(new Form); }};
}

// Adds windows to the list in their order; a form name already listed is
// replaced in its place, so registering a layer twice lists it once.
void RegisterCaptionWindows(const std::vector<CaptionWindow>& windows);

// Every window registered so far, in the order of registration.
const std::vector<CaptionWindow>& CaptionWindows();
