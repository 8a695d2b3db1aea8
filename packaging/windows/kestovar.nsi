; The Windows installer of Kestovar. It needs no administrator rights: by default it installs for the
; current user (the programs in %LOCALAPPDATA%\Programs\Kestovar, its keys under HKCU, the user's
; Start menu). For all users (/ALLUSERS, or chosen on its first page) it installs into Program Files
; with its keys under HKLM, asking for administrator rights when it runs without them; an earlier
; install for all users is upgraded in place. A Start-menu folder with the window, the example's map
; and the user's guide; kestovar.exe offered in "Open with" for .txt reports, kestovar-mapw.exe (the
; map as a window program: no console window) for .cir files; a desktop shortcut when ticked; an
; uninstaller registered with Windows that removes what its own mode installed. /S installs and
; uninstalls without a question, /D=FOLDER (last) sets the folder.
; Built by scripts/package-windows.sh, which gives VERSION, PUBLISHER, COPYRIGHT, SOURCE_DIR,
; BUILD_DIR and OUT_DIR.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all

!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar"
; Other programs open .txt and .cir too: Kestovar is offered beside them in "Open with", never made
; the default.
!define MAP_PROGID "Kestovar.CirMap"
!define CIR_OPEN_WITH "Software\Classes\.cir\OpenWithProgids"
!define REPORT_PROGID "Kestovar.Report"
!define TXT_OPEN_WITH "Software\Classes\.txt\OpenWithProgids"

Name "Kestovar ${VERSION}"
OutFile "${OUT_DIR}\Kestovar-${VERSION}-setup.exe"
; asInvoker: the installer runs with the user's own rights and elevates only for all users.
RequestExecutionLevel user
ShowInstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Kestovar"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Kestovar installer"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

; 1 for all users, 0 for the current user.
Var AllUsers
; 1 when a switch chose the mode: the installer does not ask.
Var ModeFixed
; 1 when /D= chose the folder: the mode's default folder does not replace it.
Var FolderGiven
Var ForMe
Var ForEveryone

Page custom ModePage ModePageLeave
Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The mode's shell folders and registry hive (SHCTX), and its folder: where Kestovar is already
; installed in that mode, else the mode's own place.
Function UseMode
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ${If} $FolderGiven != 1
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
      StrCpy $INSTDIR $0
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Kestovar"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Kestovar"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Without administrator rights, starts this installer again asking for them, for all users with the
; same switches, and ends this one.
Function Elevate
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    ${GetParameters} $1
    ExecShellWait "runas" "$EXEPATH" "/ALLUSERS $1"
    Quit
  ${EndIf}
FunctionEnd

; The mode: /ALLUSERS or /CURRENTUSER when given; else the current user, unless Kestovar is installed
; for all users already (an earlier version knew no other mode), which is then upgraded in place.
Function .onInit
  SetRegView 64
  StrCpy $FolderGiven 0
  ${If} $INSTDIR != ""
    StrCpy $FolderGiven 1
  ${EndIf}
  StrCpy $ModeFixed 1
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
      StrCpy $AllUsers 0
    ${Else}
      StrCpy $ModeFixed 0
      ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $R1 != ""
        StrCpy $AllUsers 1
      ${Else}
        StrCpy $AllUsers 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Call UseMode
  ${If} $AllUsers == 1
    ${If} $ModeFixed == 1
    ${OrIf} ${Silent}
      Call Elevate
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ModePage
  ${If} $ModeFixed == 1
    Abort
  ${EndIf}
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 12u "Install Kestovar ${VERSION} for:"
  Pop $0
  ${NSD_CreateRadioButton} 10u 18u 100% 12u "&Just me (no administrator rights needed)"
  Pop $ForMe
  ${NSD_CreateRadioButton} 10u 34u 100% 12u "&Everyone on this computer (asks for administrator rights)"
  Pop $ForEveryone
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    ${NSD_CreateLabel} 0 56u 100% 24u "Kestovar is installed for everyone on this computer: installing for everyone upgrades it."
    Pop $0
  ${EndIf}
  ${If} $AllUsers == 1
    ${NSD_Check} $ForEveryone
  ${Else}
    ${NSD_Check} $ForMe
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ForEveryone $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call UseMode
  ${If} $AllUsers == 1
    Call Elevate
  ${EndIf}
FunctionEnd

Section "Kestovar"
  SetOutPath "$INSTDIR"
  ; What an earlier version installed and this one does not.
  Delete "$INSTDIR\README.txt"
  Delete "$SMPROGRAMS\Kestovar\Read me.lnk"
  File "${BUILD_DIR}\bin\kestovar-convert.exe"
  File "${BUILD_DIR}\bin\kestovar-map.exe"
  File "${BUILD_DIR}\bin\kestovar-mapw.exe"
  File "${BUILD_DIR}\bin\kestovar.exe"
  File "${BUILD_DIR}\docs\kestovar-guide.html"
  ; The programs carry the DejaVu fonts, whose licence goes with them.
  File /oname=DejaVu-fonts-licence.txt "/usr/share/doc/fonts-dejavu-core/copyright"
  SetOutPath "$INSTDIR\examples"
  File "${SOURCE_DIR}\examples\np04-tc-report.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Kestovar"
  CreateShortcut "$SMPROGRAMS\Kestovar\Kestovar.lnk" "$INSTDIR\kestovar.exe"
  CreateShortcut "$SMPROGRAMS\Kestovar\Kestovar command prompt.lnk" "$SYSDIR\cmd.exe" \
    '/k cd /d "$INSTDIR" && kestovar-convert.exe --help' "$INSTDIR\kestovar-convert.exe"
  CreateShortcut "$SMPROGRAMS\Kestovar\Map of the example.lnk" "$INSTDIR\kestovar-mapw.exe" \
    '"$INSTDIR\examples\np04-tc-report.txt"'
  CreateShortcut "$SMPROGRAMS\Kestovar\User's guide.lnk" "$INSTDIR\kestovar-guide.html"
  CreateShortcut "$SMPROGRAMS\Kestovar\Uninstall Kestovar.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr SHCTX "Software\Classes\${MAP_PROGID}" "" "Travelling cylinder map"
  WriteRegStr SHCTX "Software\Classes\${MAP_PROGID}" "FriendlyAppName" "Kestovar map"
  WriteRegStr SHCTX "Software\Classes\${MAP_PROGID}\DefaultIcon" "" "$INSTDIR\kestovar-mapw.exe,0"
  WriteRegStr SHCTX "Software\Classes\${MAP_PROGID}\shell\open\command" "" '"$INSTDIR\kestovar-mapw.exe" "%1"'
  WriteRegStr SHCTX "${CIR_OPEN_WITH}" "${MAP_PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${REPORT_PROGID}" "" "Anti-collision report"
  WriteRegStr SHCTX "Software\Classes\${REPORT_PROGID}" "FriendlyAppName" "Kestovar"
  WriteRegStr SHCTX "Software\Classes\${REPORT_PROGID}\DefaultIcon" "" "$INSTDIR\kestovar.exe,0"
  WriteRegStr SHCTX "Software\Classes\${REPORT_PROGID}\shell\open\command" "" '"$INSTDIR\kestovar.exe" "%1"'
  WriteRegStr SHCTX "${TXT_OPEN_WITH}" "${REPORT_PROGID}" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Kestovar ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestovar.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Apps & features shows the size from this, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; A box on the components page, left unticked: a silent install puts nothing on the desktop.
Section /o "Desktop shortcut" DesktopShortcut
  CreateShortcut "$DESKTOP\Kestovar.lnk" "$INSTDIR\kestovar.exe"
SectionEnd

; The uninstaller's mode is the one whose key names its folder. For all users it needs administrator
; rights: without them it starts again asking for them.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      StrCpy $1 ""
      ${If} ${Silent}
        StrCpy $1 "/S"
      ${EndIf}
      ExecShellWait "runas" "$INSTDIR\Uninstall.exe" $1
      Quit
    ${EndIf}
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\kestovar-convert.exe"
  Delete "$INSTDIR\kestovar-map.exe"
  Delete "$INSTDIR\kestovar-mapw.exe"
  Delete "$INSTDIR\kestovar.exe"
  Delete "$INSTDIR\kestovar-guide.html"
  Delete "$INSTDIR\DejaVu-fonts-licence.txt"
  Delete "$INSTDIR\examples\np04-tc-report.txt"
  RMDir "$INSTDIR\examples"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$DESKTOP\Kestovar.lnk"
  Delete "$SMPROGRAMS\Kestovar\Kestovar.lnk"
  Delete "$SMPROGRAMS\Kestovar\Kestovar command prompt.lnk"
  Delete "$SMPROGRAMS\Kestovar\Map of the example.lnk"
  Delete "$SMPROGRAMS\Kestovar\User's guide.lnk"
  Delete "$SMPROGRAMS\Kestovar\Uninstall Kestovar.lnk"
  RMDir "$SMPROGRAMS\Kestovar"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\Classes\${MAP_PROGID}"
  DeleteRegKey SHCTX "Software\Classes\${REPORT_PROGID}"
  DeleteRegValue SHCTX "${CIR_OPEN_WITH}" "${MAP_PROGID}"
  DeleteRegValue SHCTX "${TXT_OPEN_WITH}" "${REPORT_PROGID}"
  ; .cir's and .txt's keys go only when nothing else is in them.
  DeleteRegKey /ifempty SHCTX "${CIR_OPEN_WITH}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.cir"
  DeleteRegKey /ifempty SHCTX "${TXT_OPEN_WITH}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.txt"
  ; The settings the programs wrote for the user who uninstalls (the map window's places and recent
  ; files); the user's own files, wherever they are, stay.
  DeleteRegKey HKCU "Software\Kestovar"
SectionEnd
