#pragma once

#include <QMetaType>

// The kind of an event-log line. The value is the contract between the
// senders and the log: it picks the line's colour and the index of its sound.
enum MessageType {
    MessageDiscovered = 0, // default text colour
    MessageFailed = 1,     // red
    MessageRecovered = 2,  // green
    MessageOther = 3,      // blue; no sender uses it
};

Q_DECLARE_METATYPE(MessageType)
