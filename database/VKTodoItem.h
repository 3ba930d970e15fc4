#pragma once
#include <QString>
#include <vector>

// A research to-do item of the database ("ToDoItem" in the file).
struct VKTodoItem {
    VKTodoItem();

    int ID = -1;
    int DotyczyID = -1;   // record the item concerns, -1 none
    int DotyczyTyp = 0;   // kind of that record
    QString Temat;
    QString Uwagi;
    int Priorytet = 1;
    int Status = 0;
    QString Data;         // "dd-MM-yyyy"; today for a new item
    QString Dodatkowy;    // spare text kept with the item
};

using VKTodoItemList = std::vector<VKTodoItem>;
