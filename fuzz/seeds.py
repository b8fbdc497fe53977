#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

The seeds are the byte fixtures of the tests (every annotated byte array and
every JSON document text in them) and, where the tests build their frames in
code, the same frames made here. Run it again after adding fixtures.
"""
import hashlib
import io
import os
import re
import struct
import subprocess
import sys
import zipfile

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
corpus = os.path.join(top, "fuzz", "corpus")


def put(target, data):
    folder = os.path.join(corpus, target)
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def test_sources(sub):
    for root, _, files in os.walk(os.path.join(top, "tests", sub)):
        for f in sorted(files):
            if f.endswith(".cpp"):
                yield os.path.join(root, f)


ARRAY = re.compile(r"(?:quint8|uchar|char|uint8_t)\s+\w+\[\w*\]\s*=\s*\{(.*?)\};", re.S)
TOKEN = re.compile(r"'(\\.|[^'])'|0[xX][0-9a-fA-F]+|\d+")
ESCAPES = {"\\0": 0, "\\n": 10, "\\r": 13, "\\t": 9, "\\\\": 92, "\\'": 39}


def arrays(path):
    text = open(path, encoding="utf-8").read()
    for body in ARRAY.findall(text):
        body = re.sub(r"//[^\n]*", "", body)
        out = bytearray()
        for m in TOKEN.finditer(body):
            tok = m.group(0)
            if tok.startswith("'"):
                ch = m.group(1)
                out.append(ESCAPES.get(ch, ord(ch[-1])) & 0xFF)
            else:
                out.append(int(tok, 0) & 0xFF)
        if out:
            yield bytes(out)


def artnet(opcode, body):
    return b"Art-Net\0" + struct.pack("<H", opcode) + body


def datagrams(*records):
    """The Art-Net target's input: (sender 0..3, datagram) records."""
    return b"".join(bytes([sender]) + struct.pack(">H", len(d)) + d for sender, d in records)


def poll_reply(mac, oem=0x0000, ports=(0,), net=0, sub=0, style=0, name=b"Node", status2=0x08):
    body = bytes([127, 0, 1, 1]) + struct.pack("<H", 6454) + bytes([1, 2, net, sub]) + struct.pack(">H", oem)
    body += bytes([0, 0xE0]) + struct.pack("<H", 0x7FF3) + name.ljust(18, b"\0")[:18]
    body += (name + b" long name").ljust(64, b"\0")[:64] + b"#0001 [0000] OK".ljust(64, b"\0")
    n = len(ports)
    body += struct.pack(">H", n) + bytes([0x80] * n + [0] * (4 - n)) + bytes(4) + bytes([0x80] * 4)
    body += bytes(4) + bytes(list(ports) + [0] * (4 - n)) + bytes(3) + bytes(3) + bytes([style]) + bytes(mac)
    body += bytes([127, 0, 1, 1, 1, status2]) + bytes(26)
    return artnet(0x2100, body)


def artdmx(universe, data, sequence=1):
    return artnet(0x5000, bytes([0, 14, sequence, 0, universe & 0xFF, universe >> 8])
                  + struct.pack(">H", len(data)) + data)


def tod_data(uids, port=1, net=0, address=0):
    return artnet(0x8100, bytes([0, 14, 1, port]) + bytes(6) + bytes([0, net, 0, address])
                  + struct.pack(">H", len(uids)) + bytes([0, len(uids)]) + b"".join(uids))


# The controller's UID of the Art-Net target (its engine's MAC is 00:11:22:33:44:55).
CONTROLLER = bytes([0x7F, 0xF3, 0x1A, 0x59, 0x44, 0x55])


def art_rdm(source, cc, pid, pd=b"", sub=0, rtype=0, tn=0, dest=CONTROLLER, net=0, address=0):
    length = 24 + len(pd)
    msg = bytes([0x01, length]) + dest + source + bytes([tn, rtype, 0]) + struct.pack(">HBHB", sub, cc, pid, len(pd)) + pd
    msg += struct.pack(">H", (0xCC + sum(msg)) & 0xFFFF)
    return artnet(0x8300, bytes([0, 14, 1, 0]) + bytes(7) + bytes([net, 0, address]) + msg)


def artnet_conversations():
    """Nodes announcing themselves, then their universes and RDM devices."""
    node_a = bytes([0x00, 0x50, 0xC2, 0x00, 0x00, 0x01])
    node_b = bytes([0x00, 0x50, 0xC2, 0x00, 0x00, 0x02])
    uid1 = bytes([0x7F, 0xF3, 0x00, 0x00, 0x00, 0x01])
    uid2 = bytes([0x4D, 0x41, 0x12, 0x34, 0x56, 0x78])
    info = struct.pack(">HHHIHBBHHB", 0x0100, 0x0101, 0x0101, 7, 24, 1, 3, 1, 2, 2)
    put("fuzz_artnet_datagram", datagrams(
        (0, poll_reply(node_a, ports=(0, 1))), (0, tod_data([uid1, uid2])),
        (0, art_rdm(uid1, 0x21, 0x0060, info)), (0, art_rdm(uid2, 0x21, 0x0060, info)),
        (0, art_rdm(uid1, 0x21, 0x0082, b"Stage left")), (0, art_rdm(uid1, 0x21, 0x0050, struct.pack(">HH", 0x0082, 0x0200))),
        (0, art_rdm(uid1, 0x31, 0x00F0, b"")), (1, art_rdm(uid1, 0x21, 0x0060, info))))
    # The same node again (an update), a second address of it and a node of another maker.
    put("fuzz_artnet_datagram", datagrams(
        (0, poll_reply(node_a)), (0, poll_reply(node_a, name=b"Renamed")), (1, poll_reply(node_a)),
        (2, poll_reply(node_b, ports=(0, 1, 2, 3), net=1, sub=2, style=1)), (2, tod_data([uid2], net=1, address=0x20))))
    # The maker's own nodes, found through their replies.
    for oem, i in ((0x7FF5, 0), (0x7FF4, 1), (0x7FF3, 2), (0x7FF2, 3), (0x7FF6, 0)):
        put("fuzz_artnet_datagram", datagrams((i, poll_reply(bytes([0, 0x50, 0xC2, 0, 1, i]), oem=oem)),
                                              (i, poll_reply(bytes([0, 0x50, 0xC2, 0, 1, i]), oem=oem))))
    # Universes: new, updated, a second sender, other lengths.
    put("fuzz_artnet_datagram", datagrams(
        (0, artdmx(0, bytes(range(256)) * 2)), (0, artdmx(0, bytes(512), 2)), (0, artdmx(1, b"\xff" * 24)),
        (1, artdmx(0, b"\x80" * 2)), (1, artdmx(0x7FFF, bytes(range(100)))), (0, artdmx(0, b""))))
    # The follow-ups of the device's answers: ACK_TIMER, NACKs, ACK_OVERFLOW,
    # a transaction this controller did not send, another controller's GET
    # and SET that the device answers (the re-reads) and the re-read's answer.
    other = bytes([0x7F, 0xF1, 0, 0, 0, 9])
    put("fuzz_artnet_datagram", datagrams(
        (0, poll_reply(node_a, ports=(0, 1))), (0, tod_data([uid1])), (0, art_rdm(uid1, 0x21, 0x0060, info)),
        (0, art_rdm(uid1, 0x21, 0x00F0, b"\x00\x0a", rtype=1)), (0, art_rdm(uid1, 0x21, 0x00F0, b"", rtype=1)),
        (0, art_rdm(uid1, 0x21, 0x0050, b"\x00\x05", rtype=2)), (0, art_rdm(uid1, 0x21, 0x0641, b"", rtype=2)),
        (0, art_rdm(uid1, 0x21, 0x0050, struct.pack(">HH", 0x0082, 0x0200), rtype=3)),
        (0, art_rdm(uid1, 0x21, 0x00F0, b"\x00\x02", tn=7)), (0, art_rdm(uid1, 0x21, 0x0082, b"x", rtype=2, tn=8))))
    put("fuzz_artnet_datagram", datagrams(
        (0, poll_reply(node_a, ports=(0, 1))), (0, tod_data([uid1])), (0, art_rdm(uid1, 0x21, 0x0060, info)),
        (0, art_rdm(uid1, 0x31, 0x00F0, b"", dest=other)), (0, art_rdm(uid1, 0x21, 0x0060, info, dest=other)),
        (0, art_rdm(uid1, 0x21, 0x0082, b"Stage", dest=other)), (0, art_rdm(uid1, 0x21, 0x00F0, b"", rtype=2, dest=other)),
        (0, art_rdm(uid1, 0x21, 0x00F0, b"\x00\x21")), (0, art_rdm(uid1, 0x21, 0x0082, b"Stage 2")),
        (1, art_rdm(uid1, 0x21, 0x0082, b"Elsewhere"))))
    put("fuzz_artnet_datagram", datagrams(
        (0, poll_reply(node_a, ports=(0,))), (0, artdmx(0, bytes(512))), (0, artdmx(0, b"\x10" * 512)),
        (0, artnet(0x2000, bytes([0, 14, 2, 0]))), (0, artnet(0x5200, bytes([0, 14, 0, 0])))))


def tessara_frame(command, version, payload, kind=0x0501, cls=2):
    return b"Tessara\0" + struct.pack(">HHHHH", kind, cls, command, version, len(payload)) + payload


def main():
    monitor_arrays = []
    for path in test_sources("monitor"):
        monitor_arrays.extend(arrays(path))
    for data in monitor_arrays:
        if data.startswith(b"Art-Net"):
            put("fuzz_artnet_datagram", datagrams((0, data)))
        elif data.startswith(b"Tessara"):
            put("fuzz_tessara_detect", data)
        elif data.startswith(b"\x24\x32\x43"):
            put("fuzz_loopway_report", data)

    # Art-Net: one datagram of each OpCode at its record's size.
    for opcode, size in ((0x2000, 14), (0x2100, 239), (0x2400, 528), (0x5000, 530), (0x5200, 14),
                         (0x8000, 56), (0x8100, 1228), (0x8200, 24), (0x8300, 303)):
        body = bytearray(size - 10)
        if opcode != 0x2100:
            body[1] = 14
        if opcode == 0x5000:
            body[6:8] = struct.pack(">H", 512)
        if opcode == 0x2400:
            body[4:6] = struct.pack(">H", 9)
        if opcode == 0x8100:
            body[14:16] = struct.pack(">H", 3)
            body[17] = 3
        put("fuzz_artnet_datagram", datagrams((0, artnet(opcode, bytes(body)))))
    artnet_conversations()

    # Discovery: the 26-byte datagram of a model 8 node at 10.0.0.8.
    put("fuzz_tessara_detect", b"Tessara\0" + struct.pack(">HHHH", 0x0700, 2, 1, 8)
        + bytes([10, 0, 0, 8]) + bytes([0, 0x11, 0x22, 0x33, 0x44, 0x55]))

    # Session streams: byte 0 picks the node, byte 1 the piece lengths.
    replies = []
    for version in (1, 2, 3):
        replies.append(tessara_frame(0x0200, version, bytes(126 if version == 1 else 142)))
        replies.append(tessara_frame(0x0205, version, bytes({1: 5176, 2: 5189, 3: 5192}[version])))
    replies.append(tessara_frame(0x0201, 1, bytes([1, 0, 0]) + bytes(512 * 4)))
    replies.append(tessara_frame(0x0202, 1, bytes([1, 0, 1, 0, 2]) + bytes(12)))
    replies.append(tessara_frame(0x0203, 1, bytes([1, 0, 0]) + bytes(range(256)) * 2))
    replies.append(tessara_frame(0x0204, 1, bytes([1, 0, 1, 0, 2]) + bytes(6)))
    replies.append(tessara_frame(0x0206, 1, bytes(2)))
    replies.append(tessara_frame(0x0207, 1, bytes(16)))
    replies.append(tessara_frame(0x0303, 1, bytes(4)))
    replies.append(tessara_frame(0, 0, b"", kind=0x0601))
    for i, frame in enumerate(replies):
        put("fuzz_tessara_session", bytes([i, i * 7]) + frame)
    put("fuzz_tessara_session", bytes([0, 1]) + b"junk" + b"".join(replies[:3]) + b"Tess")

    # Loopway: the report the tests use, also when the fixture is missing.
    put("fuzz_loopway_report", bytes([0x24, 0x32, 0x43, 0, 0, 0, 0, 0x17, 0, 0, 0, 1, 0, 0, 0, 0x0F,
                                      0, 0, 0, 0, 0, 0, 0, 7, 1, 0, 0x11, 0x22, 0x33, 0x44, 0x55]))

    # Text commands.
    for text in (b"NODE|TRIGGER|1|10|FF", b"NODE|TRIGGER|0|1|0|127.0.0.1", b"NODE|STATUS", b"NODE",
                 b"RDM|GET|0001:00000001|DEVICE_INFO", b"PROJECT|OPEN|x", b"HELLO", b"node|trigger|7FFF|200|80\0tail"):
        put("fuzz_udp_command", text)
    # RDM commands to the target's devices (7f:f3:00:00:00:01, :02 and
    # 4d:41:12:34:56:78, :79): one device, a wildcard, a broadcast, one not registered.
    for text in (b"RDM|GET|0060|7f:f3:00:00:00:01|0000|01|", b"RDM|SET|0082|4D:41:12:34:56:78|0|2|53746167652031",
                 b"RDM|GET|0050|7f:f3:*|0|3|", b"RDM|GET|00f0|4d:*|1|4|", b"RDM|SET|1000|*|0|5|01",
                 b"RDM|GET|0060|ff:ff:ff:ff:ff:ff|0|6|", b"RDM|SET|0082|01:02:03:04:05:06|0|7|41",
                 b"RDM|GET|0060|7f:f3:00:00:00:02|0001|08|0a0b0c", b"RDM|GET|zz|7f:f3:00:00:00:01|0|1|",
                 b"RDM|GET|0060|7f:f3:00:00:00:01|q|1|", b"RDM|GET|0060|7f:f3:00:00:00:01|0|q|",
                 b"RDM|ENABLE", b"RDM|DISABLE", b"RDM|DISCOVERY", b"RDM|REFRESH", b"RDM|SNAPSHOT|DOUBLECLEAR",
                 b"RDM|SNAPSHOT|DOUBLECLEAR|7f:f3:00:00:00:01,4d:41:12:34:56:78", b"RDM|SNAPSHOT|x", b"RDM|STATUS",
                 b"rdm|get|0060|7F:F3:00:00:00:01|0|1|" + b"00" * 232, b"RDM"):
        put("fuzz_udp_command", text)

    # Store files: byte 0 picks the file.
    stores = [
        b'<?xml version="1.0"?>\n<!DOCTYPE NetworkData>\n<NetworkData projectName="Show">\n'
        b' <NetworkDeviceList>\n  <NetworkDevice mac="00:11:22:33:44:55" location="Stage" group="A">\n'
        b'   <NetworkPeerList>\n    <NetworkPeer ip="10.0.0.8"/>\n   </NetworkPeerList>\n'
        b'  </NetworkDevice>\n </NetworkDeviceList>\n</NetworkData>\n',
        b'<!DOCTYPE LampScheduleData>\n<LampSchedule projectName="Show"/>\n',
        b'<!DOCTYPE RdmContainerData>\n<RdmContainer projectName="Show"/>\n',
        b'<!DOCTYPE RdmScheduleData>\n<RdmSchedule projectName="Show"><RdmData/></RdmSchedule>\n',
        b'<!DOCTYPE GeneratorData>\n<Generators projectName="Show">\n'
        b' <Generator name="Chase" rangeStart="0" rangeStop="3" protocol="0" priority="100" function="0" fps="30"/>\n'
        b' <Generator name="Fade" rangeStart="1" rangeStop="63999" protocol="1" priority="200" function="1" fps="44"/>\n'
        b' <Generator name="Wide" rangeStart="0" rangeStop="4294967295" protocol="2" priority="300" function="2" fps="0"/>\n'
        b' <Generator name="" rangeStart="9" rangeStop="2" protocol="-1" priority="x" function="99" fps="1000"/>\n'
        b'</Generators>\n',

        b'<!DOCTYPE ProfileMapData>\n<ProfileMaps>\n <ProfileMap mapId="3" imagePath="/a.png" text="Stage">\n'
        b'  <ProfileMapItem ip="10.0.0.8" profileId="7" user="ops" netRecall="1" url="u" waitSecs="70000" passwd="old">\n'
        b'   <Param param="p" value="1"/>\n   <Param param="p" value="1"/>\n  </ProfileMapItem>\n'
        b'  <ProfileMapItem ip="node-a"/>\n </ProfileMap>\n <ProfileMap mapId="-1"/>\n</ProfileMaps>\n',
    ]
    for i, text in enumerate(stores):
        put("fuzz_xml_store", bytes([i]) + text)
    # Schedules naming the type the target keeps in its folder.
    schedules = [
        b'<!DOCTYPE LampScheduleData>\n<LampSchedule>\n'
        b' <LampId id="3" manufacturer="Acme" type="device_library/acme/spot" legend="left">\n'
        b'  <PatchInfo protocol="ArtNet" universe="0" channel="1"/>\n </LampId>\n'
        b' <LampId id="4" manufacturer="Acme" type="device_library/acme/spot" legend="">\n'
        b'  <PatchInfo protocol="ArtNet" universe="0" channel="2"/>\n </LampId>\n</LampSchedule>\n',
        b'<!DOCTYPE LampScheduleData>\n<LampSchedule>\n'
        b' <LampId id="5" type="device_library/acme/spot"><PatchInfo protocol="sACN" universe="40000" channel="511"/>'
        b'</LampId>\n <LampId id="5" type="device_library/acme/spot"/>\n <LampId id="0" type="../acme/spot"/>\n'
        b' <LampId id="6" type="/etc"/>\n <LampId id="7" type="device_library/acme/spot">'
        b'<PatchInfo universe="1" channel="0"/><PatchInfo universe="1" channel="65535"/></LampId>\n'
        b'</LampSchedule>\n',
    ]
    for text in schedules:
        put("fuzz_xml_store", bytes([1]) + text)
    xsd = os.path.join(top, "tests", "monitor", "core", "data", "declarations.xsd")
    if os.path.exists(xsd):
        put("fuzz_xml_store", bytes([6]) + open(xsd, "rb").read())
    # The other lamp library files: indexes, manufacturer, type, description.
    lamp_files = [
        b'<ManufacturerList>\n <Manufacturer Name="Acme" Location="acme/"/>\n <!-- c -->\n'
        b' <Manufacturer Name="Up" Location="../x/"/>\n</ManufacturerList>\n',
        b'<TypeList Name="Acme">\n <Type Name="Spot" Location="spot/"/>\n</TypeList>\n',
        b'<Manufacturer Name="Acme"/>\n',
        b'<MainDevice Name="Spot">\n <SubDevice XmlFile="head.xml" Name="A" Patch="true"/>\n'
        b' <SubDevice XmlFile="/etc/x" Name="B" Patch="1"/>\n</MainDevice>\n',
        b'<DeviceDescription>\n <ManufacturerInfo Manufacturer="Acme" Model="Head"/>\n'
        b' <ChannelDefinition Align="4">\n'
        b'  <Channel ChannelNo="1" Name="Dimmer" Category="Intensity" DefaultValue="255"/>\n'
        b'  <Channel ChannelNo="3" MasterChannelNo="2" ByteNo="0" BitRes="16" Semantic="fine"/>\n'
        b'  <Channel ChannelNo="2" ByteNo="1" BitRes="16" Name="Pan" Category="Beam" HighlightValue="9"/>\n'
        b'  <Channel ChannelNo="4" ByteNo="2" BitRes="24" Name="Pan" Category="Beam"/>\n'
        b' </ChannelDefinition>\n</DeviceDescription>\n',
    ]
    for text in lamp_files:
        put("fuzz_xml_store", bytes([6]) + text)

    # Archives: a project as the program writes it, and the entries the
    # unpacker must refuse (climbing names, absolute names, links).
    def archive(entries, comment=b"", method=zipfile.ZIP_DEFLATED):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w", method) as z:
            for name, data, mode in entries:
                info = zipfile.ZipInfo(name)
                info.compress_type = method
                if mode:
                    info.external_attr = mode << 16
                z.writestr(info, data)
            z.comment = comment
        return buf.getvalue()
    put("fuzz_zip_archive", archive([("TessaraData/", b"", 0o040755),
                                     ("TessaraData/networkdata.xml", stores[0], 0o100644),
                                     ("TessaraData/settings.ini", b"[Network]\nx=1\n", 0o100644)],
                                    comment=b"Tessara project"))
    put("fuzz_zip_archive", archive([("TessaraData/a.txt", b"a" * 1000, 0)], method=zipfile.ZIP_STORED))
    put("fuzz_zip_archive", archive([("../escape.txt", b"x", 0), ("TessaraData/../../up.txt", b"y", 0),
                                     ("/abs.txt", b"z", 0), ("TessaraData/link", b"/etc/passwd", 0o120777),
                                     ("TessaraData/ok.txt", b"ok", 0)]))
    put("fuzz_zip_archive", archive([("TessaraData/d/e/f.xml", b"<a/>", 0), ("TessaraData/d/e", b"dup", 0)]))

    # Whole projects: every store file and the settings copy, as a project
    # save packs them; and one with only some of the stores.
    project_files = [("TessaraData/networkdata.xml", stores[0]), ("TessaraData/lampschedule.xml", schedules[0]),
                     ("TessaraData/generators.xml", stores[4]), ("TessaraData/profilemap.xml", stores[5]),
                     ("TessaraData/settings.ini", b"[EnvAuto]\nlastProjectFile=/tmp/show.tpj\n[Rdm]\n"
                      b"RdmGeneralPref\\enableRdmStartup=true\n[Network]\nip=127.0.0.1\n"),
                     ("TessaraData/device_library/acme/spot/main.xml",
                      b'<MainDevice Name="Spot"><SubDevice XmlFile="head.xml" Name="A" Patch="true"/></MainDevice>'),
                     ("TessaraData/device_library/acme/spot/head.xml", lamp_files[4])]
    rdm_texts = {}
    rdm_project = os.path.join(top, "tests", "monitor", "core", "tst_GlobalVarRdmProject.cpp")
    if os.path.exists(rdm_project):
        for name, text in re.findall(r'const char (k\w+)\[\] = R"\((.*?)\)";', open(rdm_project, encoding="utf-8").read(), re.S):
            rdm_texts[name] = text.encode()
    if "kContainer" in rdm_texts:
        project_files.append(("TessaraData/rdmcontainer.xml", rdm_texts["kContainer"]))
    if "kSchedule" in rdm_texts:
        project_files.append(("TessaraData/rdmschedule.xml", rdm_texts["kSchedule"]))
    put("fuzz_project_archive", archive([("TessaraData/", b"", 0o040755)]
                                        + [(n, d, 0o100644) for n, d in project_files], comment=b"Tessara project"))
    put("fuzz_project_archive", archive([(n, d, 0o100644) for n, d in project_files[:2]]))
    put("fuzz_project_archive", archive([("TessaraData/settings.ini", b"[EnvAuto]\nlastProjectFile=x\n", 0o100644),
                                         ("TessaraData/networkdata.xml", b"<NetworkData", 0o100644)]))
    put("fuzz_project_archive", archive([("Other/networkdata.xml", stores[0], 0o100644)]))
    # Settings copies of the tests that carry passwords and keys of this
    # computer, which the restore leaves out.
    literal = r'"((?:[^"\\]|\\.)*)"'
    def unquote(parts):
        return "".join(parts).encode().decode("unicode_escape").encode()
    copies = []
    project_test = os.path.join(top, "tests", "monitor", "core", "tst_GlobalVarProject.cpp")
    if os.path.exists(project_test):
        text = open(project_test, encoding="utf-8").read()
        for m in re.finditer(r'\{"TessaraData/settings\.ini",\s*((?:' + literal + r'\s*)+)\}', text):
            copies.append(unquote(re.findall(literal, m.group(1))))
    preferences_test = os.path.join(top, "tests", "monitor", "core", "tst_Preferences.cpp")
    if os.path.exists(preferences_test):
        text = open(preferences_test, encoding="utf-8").read()
        copies += [unquote([m]) for m in re.findall(r'QTest::newRow\("[^"]*"\)\s*<<\s*QString\(' + literal + r'\)', text)
                   if m.startswith("[")]
    for copy in copies:
        put("fuzz_project_archive", archive([("TessaraData/settings.ini", copy + b"[GeneralProjInfoPref]\nprojectName=Show\n",
                                              0o100644), ("TessaraData/networkdata.xml", stores[0], 0o100644)]))

    # RDM responses: [control][length][message from the sub-start code]; the
    # control byte 0x0F lets the harness fix lengths, checksum, UIDs and the
    # transaction number, 0x08 only ticks.
    # A message the harness leaves as it is (control bit 0 off) carries its
    # own checksum when summed.
    def rdm(cc, pid, pd, sub=0, rtype=0, count=0, control=0x0F, dest=bytes(6), source=bytes(6), tn=0, summed=False):
        msg = bytes([1, 24 + len(pd)]) + dest + source + bytes([tn, rtype, count]) + struct.pack(">HBHB", sub, cc, pid, len(pd)) + pd
        if summed:
            msg += struct.pack(">H", (0xCC + sum(msg)) & 0xFFFF)
        return bytes([control, len(msg)]) + msg
    info = struct.pack(">HHHIHBBHHB", 0x0100, 0x0101, 0x0101, 7, 24, 1, 3, 1, 2, 2)
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info) + rdm(0x21, 0x0050, struct.pack(">HHH", 0x0082, 0x8001, 0x0120), rtype=3)
        + rdm(0x21, 0x0050, struct.pack(">H", 0x0200)) + rdm(0x21, 0x0050, struct.pack(">H", 0x0340), sub=1))
    put("fuzz_rdm_response", rdm(0x21, 0x0030, bytes.fromhex("000002800100010002") * 3, count=2)
        + rdm(0x21, 0x0031, b"Fan stalled") + rdm(0x21, 0x0031, b"x" * 33))
    put("fuzz_rdm_response", rdm(0x21, 0x0082, b"\x00\x0a", rtype=1) * 16 + rdm(0x21, 0x0082, b"Label"))
    put("fuzz_rdm_response", rdm(0x21, 0x0050, b"\x00\x05", sub=4, rtype=2) + rdm(0x31, 0x00F0, b"", control=0x0D))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info) + rdm(0x21, 0x0200, bytes.fromhex("0000010000000064000a005003") + b"Temp")
        + rdm(0x21, 0x0201, bytes.fromhex("000019fff600320000")) + rdm(0x21, 0x0120, bytes.fromhex("0005010002000600000100"), rtype=3)
        + rdm(0x21, 0x0121, b"\x00\x05Red") + rdm(0x21, 0x0122, bytes.fromhex("000580")))
    put("fuzz_rdm_response", rdm(0x21, 0x0641, bytes.fromhex("00ff")) + rdm(0x21, 0x0642, b"\x01Locked")
        + rdm(0x21, 0x1041, bytes(range(32))) + rdm(0x21, 0x0141, bytes(7)) + rdm(0x21, 0x00E1, b"\x01\x00\x18Mode")
        + rdm(0x21, 0x0051, struct.pack(">HBBBBBBiii", 0x8001, 2, 1, 3, 0, 0, 0, 0, 10, 5) + b"Speed"))
    put("fuzz_rdm_response", rdm(0x21, 0x0082, b"bad", control=0x00) + rdm(0x21, 0x0082, b"", control=0x08))
    # Dimmers, network interfaces, endpoints in both numberings with
    # responder pages, and manufacturer parameters.
    put("fuzz_rdm_response", rdm(0x21, 0x0340, bytes.fromhex("0001000200030004030801")) + rdm(0x21, 0x0341, bytes.fromhex("01f4012c01"))
        + rdm(0x21, 0x0342, b"\x03\xe8") + rdm(0x21, 0x0343, b"\x01\x03") + rdm(0x21, 0x0344, b"\x01Linear")
        + rdm(0x31, 0x0341, b"") + rdm(0x21, 0x0340, bytes(5)) + rdm(0x21, 0x0344, b""))
    put("fuzz_rdm_response", rdm(0x21, 0x0700, bytes.fromhex("0000000100010000010200061f")) + rdm(0x21, 0x0701, b"\x00\x00\x00\x01eth0")
        + rdm(0x21, 0x0702, bytes.fromhex("000000010a0b0c0d0e0f")) + rdm(0x21, 0x0701, b"\x00\x01"))
    put("fuzz_rdm_response", rdm(0x21, 0x0900, bytes.fromhex("00000007000101000200")) + rdm(0x21, 0x0901, bytes.fromhex("00000008"))
        + rdm(0x21, 0x0905, b"\x00\x01Stage") + rdm(0x21, 0x0903, bytes.fromhex("00010021")) + rdm(0x21, 0x0907, bytes.fromhex("0001000302"))
        + rdm(0x21, 0x0909, bytes.fromhex("00010103")) + rdm(0x21, 0x090A, b"\x01Fast") + rdm(0x21, 0x090C, bytes.fromhex("000100000010"))
        + rdm(0x21, 0x090B, bytes.fromhex("000100000010") + bytes.fromhex("111100000001111100000002"), rtype=3)
        + rdm(0x21, 0x090B, bytes.fromhex("000100000010") + bytes.fromhex("111100000003")) + rdm(0x31, 0x0905, b"\x00\x01"))
    put("fuzz_rdm_response", rdm(0x21, 0x7FD3, bytes.fromhex("0000000300010002")) + rdm(0x21, 0x7FE1, bytes.fromhex("0001000701"))
        + rdm(0x21, 0x7FD4, b"\x00\x01" + bytes(range(32))) + rdm(0x21, 0x7FEC, bytes.fromhex("0001000000010000000511110000000401"), rtype=3)
        + b"".join(rdm(0x21, 0x7FEC, bytes.fromhex("0002000000090000002a1111000000770102030405")[:n]) for n in range(6, 22)))
    # The follow-ups: ACK_TIMER with and without its estimate, NACKs (with a
    # reason, without one, of a sub-device search, of a lock), an answer with
    # a transaction this controller did not send (bit 2 off), another
    # controller's GET and SET that the device answers (the re-reads), the
    # re-read's own answer, and an answer from an address that is no node.
    device = bytes([0x7A, 0x70, 0, 0, 0, 1])
    other = bytes([0x7F, 0xF1, 0, 0, 0, 9])
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info) + rdm(0x21, 0x00F0, b"\x00\x0a", rtype=1)
        + rdm(0x21, 0x00F0, b"", rtype=1) + rdm(0x21, 0x00F0, b"\xff\xff", rtype=1, control=0x0F)
        + rdm(0x21, 0x00F0, b"\x00\x01") + rdm(0x21, 0x0020, b"\x00\x01", rtype=1, count=3))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info) + rdm(0x21, 0x0050, b"\x00\x05", sub=1, rtype=2)
        + rdm(0x21, 0x0050, b"", rtype=2) + rdm(0x21, 0x0641, b"\x00\x00", rtype=2) + rdm(0x31, 0x00F0, b"\x00\x06", rtype=2)
        + rdm(0x21, 0x8001, b"\x00\x01", rtype=2))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info, control=0x0B, tn=0x80) + rdm(0x21, 0x00F0, b"\x00\x20", control=0x0B, tn=0x81)
        + rdm(0x21, 0x0050, b"\x00\x05", rtype=3, control=0x0B, tn=0x82) + rdm(0x21, 0x0082, b"x", rtype=2, control=0x0B, tn=0x83))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info)
        + rdm(0x31, 0x00F0, b"", control=0x0D, dest=other, source=device)
        + rdm(0x21, 0x0060, info, control=0x0D, dest=other, source=device)
        + rdm(0x21, 0x0082, b"Stage", control=0x0D, dest=other, source=device)
        + rdm(0x31, 0x0082, b"", control=0x0D, dest=other, source=device)
        + rdm(0x31, 0x00F0, b"", control=0x0D, dest=other, source=device)
        + rdm(0x21, 0x00F0, b"", rtype=2, control=0x0D, dest=other, source=device)
        + rdm(0x21, 0x00F0, b"\x00\x21") + rdm(0x21, 0x0082, b"Stage 2"))
    put("fuzz_rdm_response", rdm(0x21, 0x0060, info, control=0x1F) + rdm(0x21, 0x0082, b"Elsewhere", control=0x1F)
        + rdm(0x21, 0x0082, b"Here"))
    # Every parameter the controller's dispatch names, asked and set, so that
    # each handler is entered: with a short parameter block and with none.
    pids = {}
    rdm_h = os.path.join(top, "monitor", "rdm", "model", "Rdm.h")
    if os.path.exists(rdm_h):
        pids = {n: int(v, 16) for n, v in re.findall(r"\b(pid_\w+) = (0x[0-9A-Fa-f]+)", open(rdm_h, encoding="utf-8").read())}
    control_cpp = os.path.join(top, "monitor", "rdm", "control", "RdmControl.cpp")
    if pids and os.path.exists(control_cpp):
        text = open(control_cpp, encoding="utf-8").read()
        for kind, cc in (("Get", 0x21), ("Set", 0x31)):
            named = []
            for fn in ("dispatch" + kind, "dispatchExtended" + kind):
                m = re.search(r"\n\w+ RdmControl::" + fn + r"\(.*?\n\}", text, re.S)
                if m:
                    named += [pids[n] for n in re.findall(r"case Rdm::(pid_\w+):", m.group(0)) if n in pids]
            named = sorted(set(named))
            for i in range(0, len(named), 24):
                block = named[i:i + 24]
                put("fuzz_rdm_response", rdm(0x21, 0x0060, info)
                    + b"".join(rdm(cc, pid, b"\x00\x01\x00\x02\x03") for pid in block))
                put("fuzz_rdm_response", rdm(0x21, 0x0060, info) + b"".join(rdm(cc, pid, b"") for pid in block))
    put("fuzz_rdm_response", rdm(0x21, 0x8001, b"\x01\x02") + rdm(0x31, 0xDFFE, b"\x01\xf4") + rdm(0x21, 0xDFF8, b"\x05")
        + rdm(0x31, 0xDFFC, b"\x00\x00") + rdm(0x21, 0xFFE0, b"\x01"))

    # JSON documents of the editor's tests; byte 0 picks switch (even) or node (odd).
    raw = re.compile(r'R"\((.*?)\)"', re.S)
    for path in test_sources("plancore"):
        node = "/node/" in path
        for text in raw.findall(open(path, encoding="utf-8").read()):
            if text.lstrip().startswith("{"):
                put("fuzz_plancore_json", bytes([1 if node else 0]) + text.encode())
                put("fuzz_plancore_json", bytes([0 if node else 1]) + text.encode())
    # Binary JSON documents as the editor stores them, written by its tests.
    for path in test_sources("plancore"):
        for blob in arrays(path):
            if blob.startswith(b"qbjs"):
                put("fuzz_plancore_json", bytes([2]) + blob)
                put("fuzz_plancore_json", bytes([3]) + blob)

    # RDM files: byte 0 picks schedule, custom PID file, device log or project
    # log; the project fixtures of the round-trip test are the richest seeds.
    rdm_test = os.path.join(top, "tests", "monitor", "core", "tst_GlobalVarRdmProject.cpp")
    if os.path.exists(rdm_test):
        texts = {}
        for name, text in re.findall(r'const char (k\w+)\[\] = R"\((.*?)\)";', open(rdm_test, encoding="utf-8").read(), re.S):
            texts[name] = text.encode()
        if "kContainer" in texts:
            put("fuzz_xml_store", bytes([2]) + texts["kContainer"])
        if "kSchedule" in texts:
            put("fuzz_xml_store", bytes([3]) + texts["kSchedule"])
            put("fuzz_rdm_files", bytes([0]) + texts["kSchedule"])
    put("fuzz_rdm_files", bytes([1]) + b'<RdmManCustomPid><SupParams><SupParamsList id="7"><SupParam param="32769"/>'
        b'</SupParamsList></SupParams><SupParamDescrs><SupParamDescrList id="7"><SupParamDescr paramId="32769" '
        b'pid="32769" getPdl="1" varSetPdlId="3" descr="Fan &amp; pump"/></SupParamDescrList></SupParamDescrs>'
        b'</RdmManCustomPid>\n')
    put("fuzz_rdm_files", bytes([2]) + b'<!DOCTYPE RdmDeviceLog>\n<RdmDevLog>\n <LogDev uid="7f:f3:00:12:34:56" '
        b'state="online" seqNo="1" location="Hall" dateTime="05/03/24 - 14:07:09" projectName="Show">\n'
        b'  <SensorInfo>\n   <Sensor id="0" value="21"/>\n  </SensorInfo>\n </LogDev>\n</RdmDevLog>\n')
    put("fuzz_rdm_files", bytes([3]) + b'<!DOCTYPE ProjectLog>\n<ProjLog seqNo="0" dateTime="05/03/24 - 14:07:09" '
        b'projectName="Show">\n <RdmData/>\n <NetworkData/>\n</ProjLog>\n')
    editor_seeds()


def editor_seeds():
    """The editor's own documents, written by its code (build/fuzz first)."""
    writer = os.path.join(top, "build", "fuzz", "fuzz", "editor_seeds")
    if not os.path.exists(writer):
        print("seeds: build/fuzz/fuzz/editor_seeds not built; the editor's documents are left out", file=sys.stderr)
        return
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", QT_QPA_PLATFORM="offscreen")
    subprocess.run([writer, corpus], check=True, env=env)


if __name__ == "__main__":
    sys.exit(main())
