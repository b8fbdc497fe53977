import QtQuick 2.12

// Dotted IPv4 addresses without leading zeros; forceArtNet: first number 2
// or 10; without broadCast the last number stops at 254.
RegExpValidator {
    property bool forceArtNet: false
    property bool broadCast: false
    readonly property string octet: "([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])"
    readonly property string lastOctet: broadCast ? octet : "([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-4])"
    regExp: forceArtNet ? new RegExp("^((2|10))\\.(" + octet + "\\.){2}" + lastOctet + "$")
                        : new RegExp("^(" + octet + "\\.){3}" + lastOctet + "$")
}
