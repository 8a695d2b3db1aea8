; The installer of Kestovar 0.9.2 as it shipped, for all users only (Program Files, HKLM, everyone's
; Start menu), with administrator rights: kept so that the Windows leg can check that the installer
; of today upgrades such an install in place (scripts/test-windows-installer.sh). Built with the
; same definitions as packaging/windows/kestovar.nsi.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar"
; Other programs use .cir too: the map is offered beside them in "Open with", never made the default.
!define MAP_PROGID "Kestovar.CirMap"
!define CIR_OPEN_WITH "Software\Classes\.cir\OpenWithProgids"

Name "Kestovar ${VERSION}"
OutFile "${OUT_DIR}\Kestovar-${VERSION}-setup.exe"
InstallDir "$PROGRAMFILES64\Kestovar"
RequestExecutionLevel admin
ShowInstDetails show

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; A 64-bit installer sees the 64-bit registry and Program Files; the Start menu is everyone's.
Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Kestovar"
  SetOutPath "$INSTDIR"
  File "${BUILD_DIR}\bin\kestovar-convert.exe"
  File "${BUILD_DIR}\bin\kestovar-map.exe"
  File "${BUILD_DIR}\bin\kestovar.exe"
  File /oname=README.txt "${SOURCE_DIR}\README.md"
  ; The programs carry the DejaVu fonts, whose licence goes with them.
  File /oname=DejaVu-fonts-licence.txt "/usr/share/doc/fonts-dejavu-core/copyright"
  SetOutPath "$INSTDIR\examples"
  File "${SOURCE_DIR}\examples\np04-tc-report.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Kestovar"
  CreateShortcut "$SMPROGRAMS\Kestovar\Kestovar.lnk" "$INSTDIR\kestovar.exe"
  CreateShortcut "$SMPROGRAMS\Kestovar\Kestovar command prompt.lnk" "$SYSDIR\cmd.exe" \
    '/k cd /d "$INSTDIR" && kestovar-convert.exe --help' "$INSTDIR\kestovar-convert.exe"
  CreateShortcut "$SMPROGRAMS\Kestovar\Map of the example.lnk" "$INSTDIR\kestovar-map.exe" \
    '"$INSTDIR\examples\np04-tc-report.txt"'
  CreateShortcut "$SMPROGRAMS\Kestovar\Read me.lnk" "$INSTDIR\README.txt"

  WriteRegStr HKLM "Software\Classes\${MAP_PROGID}" "" "Travelling cylinder map"
  WriteRegStr HKLM "Software\Classes\${MAP_PROGID}" "FriendlyAppName" "Kestovar map"
  WriteRegStr HKLM "Software\Classes\${MAP_PROGID}\shell\open\command" "" '"$INSTDIR\kestovar-map.exe" "%1"'
  WriteRegStr HKLM "${CIR_OPEN_WITH}" "${MAP_PROGID}" ""
  CreateShortcut "$SMPROGRAMS\Kestovar\Uninstall Kestovar.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kestovar ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestovar.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; A box on the components page, left unticked: a silent install puts nothing on the desktop.
Section /o "Desktop shortcut" DesktopShortcut
  CreateShortcut "$DESKTOP\Kestovar.lnk" "$INSTDIR\kestovar.exe"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\kestovar-convert.exe"
  Delete "$INSTDIR\kestovar-map.exe"
  Delete "$INSTDIR\kestovar.exe"
  Delete "$DESKTOP\Kestovar.lnk"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\DejaVu-fonts-licence.txt"
  Delete "$INSTDIR\examples\np04-tc-report.txt"
  RMDir "$INSTDIR\examples"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kestovar\Kestovar.lnk"
  Delete "$SMPROGRAMS\Kestovar\Kestovar command prompt.lnk"
  Delete "$SMPROGRAMS\Kestovar\Map of the example.lnk"
  Delete "$SMPROGRAMS\Kestovar\Read me.lnk"
  Delete "$SMPROGRAMS\Kestovar\Uninstall Kestovar.lnk"
  RMDir "$SMPROGRAMS\Kestovar"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Classes\${MAP_PROGID}"
  DeleteRegValue HKLM "${CIR_OPEN_WITH}" "${MAP_PROGID}"
  ; .cir's keys go only when no other program has put anything in them.
  DeleteRegKey /ifempty HKLM "${CIR_OPEN_WITH}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.cir"
SectionEnd
