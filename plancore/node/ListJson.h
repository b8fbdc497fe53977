#pragma once

#include "QQmlObjectListModel.h"

#include <QJsonArray>
#include <QJsonObject>

// The document array of a list: one object per item, in list order, written
// by the item's own writeToJson.
template <class T>
QJsonArray listToJson(const QQmlObjectListModel<T>* list)
{
    QJsonArray array;
    for (int i = 0; i < list->count(); ++i) {
        QJsonObject object;
        list->at(i)->writeToJson(object);
        array.append(object);
    }
    return array;
}
