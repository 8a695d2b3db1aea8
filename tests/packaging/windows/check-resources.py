#!/usr/bin/env python3
"""Reads a Windows program's resources back from the file and checks them: its subsystem (a console
program or a window program), its application manifest (the system's control styles, awareness of
the display's scaling per monitor with the older forms, Windows 7 to 11, long paths, no elevation and
no code page of its own) and its version resource (the project's version, the product's name, the
program's description and file name, a copyright line); the application's icon in every size that
display scaling asks for. An installer (--installer) is checked for no elevation and its version.
Prints one line per program; on a mismatch says what was expected and found, and exits with 1.

Usage: check-resources.py VERSION PROGRAM.EXE:console|window:DESCRIPTION ...
       check-resources.py --installer VERSION SETUP.EXE"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON_GROUP, RT_VERSION, RT_MANIFEST = 14, 16, 24
SUBSYSTEMS = {2: "window", 3: "console"}
WINDOWS_7_TO_11 = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}
ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 256}
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"

failures = []


def expect(program, what, expected, found):
    if expected != found:
        failures.append("%s: expected %s %r, found %r" % (program, what, expected, found))


class Pe:
    """A PE file's subsystem and resources: {type: {name: bytes}}, names and types as numbers."""

    def __init__(self, path):
        self.data = open(path, "rb").read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise SystemExit("%s is no PE file" % path)
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        self.subsystem = struct.unpack_from("<H", self.data, optional + 68)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        resource_rva = struct.unpack_from("<I", self.data, directories + 2 * 8)[0]
        self.sections = [struct.unpack_from("<8xIIII", self.data, optional + optional_size + 40 * i)
                         for i in range(sections)]
        self.resources = {}
        if resource_rva:
            self.root = self.offset(resource_rva)
            for kind, types in self.entries(self.root):
                self.resources[kind] = {}
                for name, names in self.entries(types):
                    for _, language in self.entries(names):
                        rva, size = struct.unpack_from("<II", self.data, language)
                        at = self.offset(rva)
                        self.resources[kind][name] = self.data[at:at + size]

    def offset(self, rva):
        for size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise SystemExit("no section holds RVA %#x" % rva)

    def entries(self, directory):
        named, numbered = struct.unpack_from("<12xHH", self.data, directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
            yield name, self.root + (target & 0x7FFFFFFF)


def version_strings(block):
    """The fixed file version and the strings of a VS_VERSIONINFO block."""
    def node(at):
        length, value_length, kind = struct.unpack_from("<HHH", block, at)
        end_key = block.index(b"\0\0", at + 6)
        while (end_key - at - 6) % 2:
            end_key = block.index(b"\0\0", end_key + 1)
        key = block[at + 6:end_key].decode("utf-16-le")
        value_at = (end_key + 2 + 3) & ~3
        return length, value_length, kind, key, value_at

    length, value_length, _, key, value_at = node(0)
    signature, _, ms, ls = struct.unpack_from("<IIII", block, value_at)
    fixed = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF) if signature == 0xFEEF04BD else None
    strings = {}

    def walk(at, end):
        while at < end:
            length, value_length, kind, key, value_at = node(at)
            if length == 0:
                break
            if kind == 1 and value_length and key not in ("StringFileInfo",):
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
                strings[key] = text
            else:
                walk(value_at + (value_length if kind == 0 else 0), at + length)
            at = (at + length + 3) & ~3

    walk((value_at + value_length + 3) & ~3, length)
    return fixed, strings


def manifest_of(program, pe):
    text = pe.resources.get(RT_MANIFEST, {}).get(1)
    if text is None:
        failures.append("%s: expected a manifest (resource 1 of type 24), found none" % program)
        return None
    return ElementTree.fromstring(text)


def settings(manifest):
    found = {}
    for application in manifest.iter(ASM_V3 + "application"):
        for windows_settings in application.iter(ASM_V3 + "windowsSettings"):
            for setting in windows_settings:
                found[setting.tag] = (setting.text or "").strip()
    return found


def execution_level(manifest):
    for level in manifest.iter(ASM_V3 + "requestedExecutionLevel"):
        return level.get("level")
    return None


def check_version(program, pe, version, expected_strings):
    block = pe.resources.get(RT_VERSION, {}).get(1)
    if block is None:
        failures.append("%s: expected a version resource, found none" % program)
        return
    fixed, strings = version_strings(block)
    expect(program, "the file version", tuple(int(part) for part in (version + ".0").split(".")), fixed)
    for key, value in expected_strings.items():
        expect(program, key, value, strings.get(key))
    if not strings.get("LegalCopyright", "").startswith("Copyright"):
        failures.append("%s: expected a copyright line, found %r" % (program, strings.get("LegalCopyright")))


def check_program(version, argument):
    path, kind, description = argument.split(":", 2)
    program = path.replace("\\", "/").rsplit("/", 1)[-1]
    pe = Pe(path)
    expect(program, "the subsystem", kind, SUBSYSTEMS.get(pe.subsystem))
    manifest = manifest_of(program, pe)
    if manifest is not None:
        controls = [identity.get("version") for identity in manifest.iter(ASM_V1 + "assemblyIdentity")
                    if identity.get("name") == "Microsoft.Windows.Common-Controls"]
        expect(program, "Common Controls", ["6.0.0.0"], controls)
        found = settings(manifest)
        expect(program, "dpiAwareness", "PerMonitorV2, PerMonitor", found.get(SETTINGS_2016 + "dpiAwareness"))
        expect(program, "dpiAware", "true/pm", found.get(SETTINGS_2005 + "dpiAware"))
        expect(program, "longPathAware", "true", found.get(SETTINGS_2016 + "longPathAware"))
        expect(program, "an active code page", None, found.get(SETTINGS_2019 + "activeCodePage"))
        expect(program, "the supported systems", WINDOWS_7_TO_11,
               {os.get("Id") for os in manifest.iter(COMPATIBILITY + "supportedOS")})
        expect(program, "the execution level", "asInvoker", execution_level(manifest))
    check_version(program, pe, version, {"ProductName": "Kestovar", "ProductVersion": version,
                                         "FileVersion": version, "FileDescription": description,
                                         "OriginalFilename": program})
    icons = pe.resources.get(RT_ICON_GROUP, {}).get(1, b"\0" * 6)
    count = struct.unpack_from("<H", icons, 4)[0]
    sizes = {icons[6 + 14 * i] or 256 for i in range(count)}
    expect(program, "the icon's sizes", sorted(ICON_SIZES), sorted(sizes))
    return program


def check_installer(version, path):
    program = path.replace("\\", "/").rsplit("/", 1)[-1]
    pe = Pe(path)
    manifest = manifest_of(program, pe)
    if manifest is not None:
        expect(program, "the execution level", "asInvoker", execution_level(manifest))
    check_version(program, pe, version, {"ProductName": "Kestovar", "ProductVersion": version})
    return program


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[0] == "--installer":
        checked = [check_installer(arguments[1], arguments[2])]
    elif len(arguments) >= 2:
        checked = [check_program(arguments[0], argument) for argument in arguments[1:]]
    else:
        raise SystemExit(__doc__)
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    for program in checked:
        print("%s: manifest and version %s" % (program, arguments[-2] if arguments[0] == "--installer" else arguments[0]))


if __name__ == "__main__":
    main()
