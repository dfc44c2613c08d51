#pragma once

#include "NoxCursor.h"
#include "NoxWidget.h"

// Click callbacks for widgets. CountClick's data is an int that counts the clicks.
inline void CountClick(NoxWidget*, NoxCursor*, void* data)
{
    ++*static_cast<int*>(data);
}

// RecordClick's data is a Clicks: the count, and who sent the last click and with which cursor.
struct Clicks
{
    int count = 0;
    NoxWidget* widget = nullptr;
    NoxCursor* cursor = nullptr;
};

inline void RecordClick(NoxWidget* widget, NoxCursor* cursor, void* data)
{
    auto* clicks = static_cast<Clicks*>(data);
    ++clicks->count;
    clicks->widget = widget;
    clicks->cursor = cursor;
}
