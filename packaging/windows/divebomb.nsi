; The Windows installer of divebomb (makensis, NSIS 3, 64-bit stub): the
; programs and data files into Program Files, a Start-menu entry with the
; window's icon, an entry in Apps & Features, and an uninstaller that removes
; exactly the files it wrote. /S installs and uninstalls silently.
; Defined by scripts/build-windows.sh: VERSION, STAGE (the installed folder
; made by cmake --install), FILES and UNFILES (its File and Delete lines), OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\divebomb"
Name "divebomb ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\divebomb"
RequestExecutionLevel admin
ShowInstDetails show
LicenseData "${STAGE}\LICENSE.txt"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "divebomb"
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\divebomb.lnk" "$INSTDIR\divebomb.exe" "" "$INSTDIR\divebomb.exe" 0
  WriteRegStr HKLM "${KEY}" "DisplayName" "divebomb"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "the divebomb authors"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\divebomb.exe,0"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\divebomb.lnk"
  ; The folder goes only when empty: files the user put there stay.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
