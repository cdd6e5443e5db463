; The Windows installer of Marqel, for one user and without administrator rights:
;   makensis -DVERSION=1.0.0 -DVERSION_QUAD=1.0.0.0 -DEXE=marqel.exe -DLICENSE=LICENSE.txt
;            -DICON=marqel.ico -DHOMEPAGE=https://example.org/marqel/ -DCONTACT=team@example.org
;            -DOUTFILE=marqel-setup.exe marqel.nsi
; (installer/CMakeLists.txt passes these from the build). It installs marqel.exe under the
; user's own programs folder (%LOCALAPPDATA%\Programs\Marqel), a Start-menu shortcut, an entry
; in the list of installed programs and, when "Start Marqel when I log on" is ticked, a value in
; the user's Run key. The uninstaller removes all of that and keeps the settings in
; HKCU\Software\Marqel unless "Remove my Marqel settings" is ticked.
;
; Silent use: marqel-setup.exe /S [/NOAUTOSTART] [/D=folder]
;             uninstall.exe /S [/REMOVESETTINGS]
;
; The uninstaller is a file of its own, with its own version resource ("Marqel 1.0.0
; uninstaller"), in two steps: -DUNINSTALLER_WRITER makes a program that only writes the
; uninstaller beside itself and ends, and the installer made with -DUNINSTALLER=uninstall.exe
; carries that file. Without either, the installer writes its uninstaller itself, which then
; has the installer's version resource.
Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PRODUCT "Marqel"
!define PUBLISHER "the Marqel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Marqel"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "Software\Marqel"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Marqel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) the Marqel developers. MIT licence."
!ifdef UNINSTALLER_WRITER
  VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} uninstaller"
!else
  VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
!endif

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\marqel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Marqel now"

; The MIT licence asks for no consent: the page shows it, and Next goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Marqel is free software under the MIT licence. Click Next to continue."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!ifndef UNINSTALLER
  !insertmacro MUI_UNPAGE_CONFIRM
  ; Uninstalling takes no space: the components page does not say "Space required".
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideSpaceRequired
  !insertmacro MUI_UNPAGE_COMPONENTS
  !insertmacro MUI_UNPAGE_INSTFILES
!endif

!insertmacro MUI_LANGUAGE "English"

; A running Marqel keeps its file: it is asked to end, as its close box would, and waited for up
; to ten seconds. Its hidden application window has the class "MarqelApplication"; only a
; Marqel of this user whose program file is the one given is ended, so a portable copy running
; from another folder goes on. $MarqelEnded becomes 1 when one was ended.
Var MarqelEnded
!macro EndMarqelAt un
; Stack: the program file (a full path). The path of each window's process is compared,
; without regard to case, as Windows compares file names.
Function ${un}EndMarqelAt
  Exch $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R1 0  ; the window to search after
  next:
    FindWindow $R2 "MarqelApplication" "" 0 $R1
    StrCmp $R2 0 done
    StrCpy $R1 $R2
    System::Call 'user32::GetWindowThreadProcessId(p R2, *i .R3)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x00101000, i 0, i R3) p .R4'
    StrCmp $R4 0 next
    System::Call 'kernel32::QueryFullProcessImageNameW(p R4, i 0, w .R5, *i ${NSIS_MAX_STRLEN}) i .R3'
    StrCmp $R3 0 skip
    StrCmp $R5 $R0 0 skip
      SendMessage $R2 ${WM_CLOSE} 0 0 /TIMEOUT=2000
      System::Call 'kernel32::WaitForSingleObject(p R4, i 10000)'
      StrCpy $MarqelEnded 1
      StrCpy $R1 0  ; the windows have changed: from the first again
    skip:
    System::Call 'kernel32::CloseHandle(p R4)'
    Goto next
  done:
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro EndMarqelAt ""
!ifndef UNINSTALLER
  !insertmacro EndMarqelAt "un."
!endif

; The folder of an earlier install, from the list of installed programs; empty when there is none.
Var EarlierInstDir

; An install into another folder than the earlier one replaces it: the earlier folder's program,
; licence and uninstaller go (the folder too, when nothing else is in it), so there is only ever
; one install, the one the list of installed programs names.
Section "Marqel" SecProgram
  SectionIn RO
  ReadRegStr $EarlierInstDir HKCU "${UNINSTALL_KEY}" "InstallLocation"
  Push "$INSTDIR\marqel.exe"
  Call EndMarqelAt
  ${If} $EarlierInstDir != ""
  ${AndIf} $EarlierInstDir != $INSTDIR
    Push "$EarlierInstDir\marqel.exe"
    Call EndMarqelAt
    Delete "$EarlierInstDir\marqel.exe"
    Delete "$EarlierInstDir\LICENSE.txt"
    Delete "$EarlierInstDir\uninstall.exe"
    RMDir "$EarlierInstDir"
  ${EndIf}
  SetOutPath "$INSTDIR"
  File "/oname=marqel.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  !ifdef UNINSTALLER
    File "/oname=uninstall.exe" "${UNINSTALLER}"
  !else
    WriteUninstaller "$INSTDIR\uninstall.exe"
  !endif
  CreateShortcut "$SMPROGRAMS\Marqel.lnk" "$INSTDIR\marqel.exe" "" "$INSTDIR\marqel.exe" 0 \
    SW_SHOWNORMAL "" "Drives, free space, memory and the time at the left screen edge"
SectionEnd

Section "Start Marqel when I log on" SecAutostart
  WriteRegStr HKCU "${RUN_KEY}" "Marqel" '"$INSTDIR\marqel.exe"'
SectionEnd

; After the chosen sections: a Run value left by an earlier install goes when the box is now
; clear, and the entry in the list of installed programs is written with the installed size.
Section "-Registration"
  ${IfNot} ${SectionIsSelected} ${SecAutostart}
    DeleteRegValue HKCU "${RUN_KEY}" "Marqel"
  ${EndIf}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}issues"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Contact" "${CONTACT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\marqel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; A silent upgrade starts Marqel again when it ended one; a shown install offers it on its last
; page ("Start Marqel now").
Section "-Restart"
  ${If} ${Silent}
  ${AndIf} $MarqelEnded == 1
    Exec '"$INSTDIR\marqel.exe"'
  ${EndIf}
SectionEnd

!ifdef UNINSTALLER_WRITER
Function .onInit
  WriteUninstaller "$EXEDIR\uninstall.exe"
  SetErrorLevel 0
  Quit
FunctionEnd
!else
Function .onInit
  SetShellVarContext current
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/NOAUTOSTART" $R1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecAutostart}
  ${EndIf}
FunctionEnd
!endif

!ifndef UNINSTALLER
Section "un.Marqel" SecUnProgram
  SectionIn RO
  Push "$INSTDIR\marqel.exe"
  Call un.EndMarqelAt
  Delete "$INSTDIR\marqel.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Marqel.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "Marqel"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my Marqel settings" SecUnSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVESETTINGS" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecUnSettings}
  ${EndIf}
FunctionEnd

Function un.HideSpaceRequired
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $0 $0 1023  ; the components page's "Space required" line
  ShowWindow $0 ${SW_HIDE}
FunctionEnd
!endif
