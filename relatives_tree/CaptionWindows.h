#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The windows of the relatives-tree edition whose captions the language
// table carries for the translation editor, the main window and the
// translator's own windows included. Each is built hidden, as the program
// creates it, under the form name its captions are keyed by.
struct CaptionWindow {
    QString FormName;
    std::function<std::unique_ptr<QWidget>()> Build;
};

const std::vector<CaptionWindow>& CaptionWindows();
