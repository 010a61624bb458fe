# Usage: cmake -DPACKAGES=<package,package...> -DOUTPUT=<file> -P WriteFontConfig.cmake
# Writes a fontconfig configuration that reads the system's own and then
# refuses every font file except those of the Debian packages named, so that
# a program run under it (FONTCONFIG_FILE) sees the fonts of a fresh system
# that has only these packages, whatever else this machine has installed.
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
find_program(DPKG_QUERY dpkg-query REQUIRED)
execute_process(COMMAND ${DPKG_QUERY} -L ${PACKAGES}
  OUTPUT_VARIABLE listed ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the font packages ${PACKAGES} are not all installed "
    "(scripts/install-deps.sh installs them): ${error}")
endif()

# Refused by their endings, so that no folder matches and fontconfig still
# reads into every one.
set(endings ttf TTF otf OTF ttc TTC otc pfa pfb pfb.gz afm t1 pcf pcf.gz bdf bdf.gz
  snf snf.gz pfr woff woff2 dfont)
set(text "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n")
string(APPEND text "<fontconfig>\n  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n")
string(APPEND text "  <selectfont>\n    <rejectfont>\n")
foreach(ending IN LISTS endings)
  string(APPEND text "      <glob>*.${ending}</glob>\n")
endforeach()
string(APPEND text "    </rejectfont>\n    <acceptfont>\n")
string(REPLACE "\n" ";" listed "${listed}")
set(count 0)
foreach(file IN LISTS listed)
  if(file MATCHES "^/usr/share/fonts/.+\\.[A-Za-z0-9.]+$" AND NOT IS_DIRECTORY "${file}")
    string(APPEND text "      <glob>${file}</glob>\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "the packages ${PACKAGES} hold no font file")
endif()
string(APPEND text "    </acceptfont>\n  </selectfont>\n</fontconfig>\n")
file(WRITE "${OUTPUT}" "${text}")
