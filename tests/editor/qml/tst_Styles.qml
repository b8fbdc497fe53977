import QtQuick 2.12
import QtTest 1.2
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Validators 1.0
import "qrc:/components"

TestCase {
    name: "Styles"

    IpValidator { id: ip }
    IpValidator { id: ipBroadcast; broadCast: true }
    IpValidator { id: ipArtNet; forceArtNet: true }
    SubNetValidator { id: mask }
    TextInput { id: input }
    IntRangeValidator { id: vid; bottom: 2; top: 4095 }
    Utf8LengthValidator { id: shortName; maximumBytes: 17 }
    // Filled a character at a time at the cursor, as typing does.
    TextInput { id: typed }

    function accepts(validator, text) {
        input.validator = validator
        input.text = text
        return input.acceptableInput
    }

    function test_ipValidator_data() {
        return [
            { tag: "plain", v: ip, text: "192.168.1.1", ok: true },
            { tag: "broadcast refused", v: ip, text: "192.168.1.255", ok: false },
            { tag: "broadcast allowed", v: ipBroadcast, text: "192.168.1.255", ok: true },
            { tag: "leading zero", v: ip, text: "192.168.01.1", ok: false },
            { tag: "over 255", v: ip, text: "256.1.1.1", ok: false },
            { tag: "art-net 2", v: ipArtNet, text: "2.0.0.1", ok: true },
            { tag: "art-net 10", v: ipArtNet, text: "10.1.2.3", ok: true },
            { tag: "art-net other", v: ipArtNet, text: "192.168.1.1", ok: false },
        ]
    }
    function test_ipValidator(data) {
        compare(accepts(data.v, data.text), data.ok)
    }

    function test_subnetValidator_data() {
        return [
            { tag: "/24", text: "255.255.255.0", ok: true },
            { tag: "/31", text: "255.255.255.254", ok: true },
            { tag: "/1", text: "128.0.0.0", ok: true },
            { tag: "all ones", text: "255.255.255.255", ok: false },
            { tag: "zero", text: "0.0.0.0", ok: false },
            { tag: "gap", text: "255.255.0.255", ok: false },
        ]
    }
    function test_subnetValidator(data) {
        compare(accepts(mask, data.text), data.ok)
    }

    // What a user ends with after typing `keys` into an empty field: a
    // character that no further digit can bring into the range is refused.
    function test_intRange_data() {
        return [
            { tag: "1 waits for more", v: vid, keys: "1", text: "1", ok: false },
            { tag: "2", v: vid, keys: "2", text: "2", ok: true },
            { tag: "4095", v: vid, keys: "4095", text: "4095", ok: true },
            { tag: "4096 refused", v: vid, keys: "4096", text: "409", ok: true },
            { tag: "5000 refused", v: vid, keys: "5000", text: "500", ok: true },
            { tag: "40950 refused", v: vid, keys: "40950", text: "4095", ok: true },
            { tag: "leading zero", v: vid, keys: "012", text: "12", ok: true },
            { tag: "sign and letters", v: vid, keys: "-a3", text: "3", ok: true },
            { tag: "art-net 0", v: VrkStyles.artNetValidator, keys: "0", text: "0", ok: true },
            { tag: "art-net 9999", v: VrkStyles.artNetValidator, keys: "9999", text: "9999", ok: true },
            { tag: "art-net 32767", v: VrkStyles.artNetValidator, keys: "32767", text: "32767", ok: true },
            { tag: "art-net 99999", v: VrkStyles.artNetValidator, keys: "99999", text: "9999", ok: true },
            { tag: "art-net 32768", v: VrkStyles.artNetValidator, keys: "32768", text: "3276", ok: true },
            { tag: "sACN 0", v: VrkStyles.sACNValidator, keys: "0", text: "", ok: false },
            { tag: "sACN 63999", v: VrkStyles.sACNValidator, keys: "63999", text: "63999", ok: true },
            { tag: "sACN 64000", v: VrkStyles.sACNValidator, keys: "64000", text: "6400", ok: true },
        ]
    }
    function test_intRange(data) {
        typed.validator = data.v
        typed.text = ""
        for (var i = 0; i < data.keys.length; i++)
            typed.insert(typed.cursorPosition, data.keys[i])
        compare(typed.text, data.text)
        compare(typed.acceptableInput, data.ok)
    }

    // The short name's 17 bytes: a character that would pass them is not
    // taken, and none is cut in half.
    function test_utf8Length_data() {
        return [
            { tag: "ascii fits", start: "", keys: "Stage Left", text: "Stage Left" },
            { tag: "ascii cut", start: "", keys: "Stage Left Side 12345", text: "Stage Left Side 1" },
            { tag: "umlauts", start: "", keys: "B\u00fchne Links \u00fcnter", text: "B\u00fchne Links \u00fcnt" },
            { tag: "no half character", start: "Stage Left Side ", keys: "\u00fc", text: "Stage Left Side " },
        ]
    }
    function test_utf8Length(data) {
        typed.validator = shortName
        typed.text = data.start
        typed.cursorPosition = typed.text.length
        var keys = JSON.parse('"' + data.keys + '"')
        for (var i = 0; i < keys.length; i++)
            typed.insert(typed.cursorPosition, keys[i])
        compare(typed.text, JSON.parse('"' + data.text + '"'))
        compare(shortName.cut("B\u00fchne Links \u00fcnter"), "B\u00fchne Links \u00fcnt")
    }

    function test_toHex() {
        compare(VrkStyles.toHex(5), "0x05")
        compare(VrkStyles.toHex(5, true), "0x5")
        compare(VrkStyles.toHex(0), "0x00")
        compare(VrkStyles.toHex(10), "0x0A")
        compare(VrkStyles.toHex(300), "0x12C")
    }

    function test_validText_data() {
        return [
            { tag: "hex 0x", hex: true, text: "0x", change: false, update: true },
            { tag: "hex 0", hex: true, text: "0", change: false, update: true },
            { tag: "hex value", hex: true, text: "0x1F", change: true, update: false },
            { tag: "dec 0", hex: false, text: "0", change: true, update: true },
            { tag: "dec empty", hex: false, text: "", change: false, update: true },
            { tag: "0x0", hex: false, text: "0x0", change: true, update: true },
        ]
    }
    function test_validText(data) {
        VrkStyles.isHexMode = data.hex
        compare(VrkStyles.validTextChange(data.text), data.change)
        compare(VrkStyles.updateValidText(data.text), data.update)
        VrkStyles.isHexMode = false
    }

    function test_statisticsOffByDefault() {
        compare(VrkStyles.gatherStats, false)
    }

    function test_scaleRatio_data() {
        return [
            { tag: "default", w: 1024, h: 768, ratio: 1 },
            { tag: "half width", w: 512, h: 768, ratio: 0.5 },
            { tag: "double", w: 2048, h: 1536, ratio: 2 },
            { tag: "narrow wins", w: 1300, h: 700, ratio: 0.91 },
        ]
    }
    function test_scaleRatio(data) {
        UnitsHelper.width = data.w
        UnitsHelper.height = data.h
        compare(UnitsHelper.scaleRatio, data.ratio)
        compare(UnitsHelper.scale(40), Math.round(40) * data.ratio)
        UnitsHelper.width = 1024
        UnitsHelper.height = 768
    }

    function test_appInfo() {
        compare(AppInfo.versionApp, "1.1.4")
        verify(AppInfo.versionGit.indexOf("1.1.4-0-g") === 0)
        verify(AppInfo.versionQt.length > 0)
    }
}
