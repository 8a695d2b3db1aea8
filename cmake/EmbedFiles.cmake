# Writes the files FILES into the C++ source OUTPUT as byte arrays named NAMES (both
# comma-separated), so that a program carries them in itself. Run with cmake -P at build time.
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" NAMES "${NAMES}")
set(source "// Made by cmake/EmbedFiles.cmake from the files named below; do not edit.\n")
foreach(file name IN ZIP_LISTS FILES NAMES)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
  string(APPEND source "// ${file}\nextern const unsigned char ${name}[] = {\n${bytes}};\n")
endforeach()
file(WRITE "${OUTPUT}" "${source}")
