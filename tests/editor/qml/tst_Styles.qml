import QtQuick 2.12
import QtTest 1.2
import Device 1.0
import Vrk.Styles 1.0
import "qrc:/components"

TestCase {
    name: "Styles"

    IpValidator { id: ip }
    IpValidator { id: ipBroadcast; broadCast: true }
    IpValidator { id: ipArtNet; forceArtNet: true }
    SubNetValidator { id: mask }
    TextInput { id: input }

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
