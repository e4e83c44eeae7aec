; The Windows installer of the Volaro tools, made by scripts/package-windows.sh:
;   makensis -DVERSION=2.0 -DSTAGE=<staged folder> -DLISTS=<folder of the
;            file lists> -DOUTFILE=<setup.exe> -DSIZE_KB=<n> installer.nsi
; It installs exactly the staged files (files.nsh) and its uninstaller removes
; exactly those (unfiles.nsh), so nothing of the user's is ever touched.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "nsDialogs.nsh"

!define PRODUCT "Volaro tools"
!define PUBLISHER "Volaro tools maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VolaroTools"
; Where the simulator's installer records its folder; the configurator reads it.
!define SIM_KEY "SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0"
!define PACKAGE_FOLDER "Korvanta\Volaro"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
; No InstallDir: $INSTDIR is then empty in .onInit unless /D= gave it.
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "2026 ${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"

Var SimFolder      ; the simulator folder the tools are installed for
Var SimRegistered  ; what "EXE Path" holds, in the view the configurator reads
Var SimFound       ; what was found in either view, for the simulator page
Var DirFollowsSim  ; 1 while $INSTDIR is the folder proposed for $SimFolder
Var SimField
Var OldFolder      ; an earlier install's folder, from its Uninstall entry

!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenseTop)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW LicensePageShow
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\volaro-tools.txt"
Page custom SimulatorPage SimulatorPageLeave
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryTop)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"

; The installer speaks the language of Windows: French on a French system,
; English elsewhere (NSIS chooses by the user's language). The Start-menu
; entries keep their names in every language.
LangString LicenseTop ${LANG_ENGLISH} "The terms of the Volaro tools. The licences of the software that comes with them (Qt, the MinGW-w64 and GCC runtime libraries, the fonts) are in the licenses folder."
LangString LicenseTop ${LANG_FRENCH} "Les conditions des outils Volaro. Les licences des logiciels fournis avec eux (Qt, les bibliothèques d'exécution MinGW-w64 et GCC, les polices) sont dans le dossier licenses."
LangString DirectoryTop ${LANG_ENGLISH} "Setup proposes the package's folder in the simulator, where the configurator keeps Prefs.cfg. To install elsewhere, choose another folder."
LangString DirectoryTop ${LANG_FRENCH} "L'installation propose le dossier du paquet dans le simulateur, où le configurateur garde Prefs.cfg. Pour installer ailleurs, choisissez un autre dossier."
LangString FinishText ${LANG_ENGLISH} "The Start menu now has Volaro Configurator and Volaro Upgrader.$\r$\n$\r$\nIn a console (cmd.exe), change to the install folder and type$\r$\n    configurator --help$\r$\nconfigurator.com and upgrader.com, beside the programs, print there and set %ERRORLEVEL%."
LangString FinishText ${LANG_FRENCH} "Le menu Démarrer contient maintenant Volaro Configurator et Volaro Upgrader.$\r$\n$\r$\nDans une console (cmd.exe), allez dans le dossier d'installation et tapez$\r$\n    configurator --lang fr --help$\r$\nconfigurator.com et upgrader.com, à côté des programmes, y écrivent et fixent %ERRORLEVEL%."
LangString Running ${LANG_ENGLISH} "$R2.exe is running from $R0.$\r$\nClose it, then choose Retry."
LangString Running ${LANG_FRENCH} "$R2.exe est en cours d'exécution depuis $R0.$\r$\nFermez-le, puis choisissez Recommencer."
LangString RunningNothingChanged ${LANG_ENGLISH} "$R2.exe is running from $R0: nothing was changed."
LangString RunningNothingChanged ${LANG_FRENCH} "$R2.exe est en cours d'exécution depuis $R0 : rien n'a été changé."
LangString Newer ${LANG_ENGLISH} "${PRODUCT} $R0, newer than ${VERSION}, is installed in $OldFolder.$\r$\nReplace it with ${VERSION}?"
LangString Newer ${LANG_FRENCH} "${PRODUCT} $R0, plus récent que ${VERSION}, est installé dans $OldFolder.$\r$\nLe remplacer par ${VERSION} ?"
LangString SimHeaderTitle ${LANG_ENGLISH} "Simulator folder"
LangString SimHeaderTitle ${LANG_FRENCH} "Dossier du simulateur"
LangString SimHeaderText ${LANG_ENGLISH} "The flight simulator the tools are for."
LangString SimHeaderText ${LANG_FRENCH} "Le simulateur de vol auquel les outils sont destinés."
LangString SimFoundText ${LANG_ENGLISH} "The simulator's registry value $\"EXE Path$\" names the folder below. The configurator finds the simulator there, and the Volaro Upgrader entry of the Start menu opens on it."
LangString SimFoundText ${LANG_FRENCH} "La valeur de registre $\"EXE Path$\" du simulateur désigne le dossier ci-dessous. Le configurateur y trouve le simulateur, et l'entrée Volaro Upgrader du menu Démarrer s'ouvre dessus."
LangString SimMissingText ${LANG_ENGLISH} "No simulator was found: its registry value $\"EXE Path$\" is not set. Choose the simulator's folder, or leave the field empty to install under Program Files."
LangString SimMissingText ${LANG_FRENCH} "Aucun simulateur trouvé : sa valeur de registre $\"EXE Path$\" n'est pas définie. Choisissez le dossier du simulateur, ou laissez le champ vide pour installer sous Program Files."
LangString Browse ${LANG_ENGLISH} "Browse..."
LangString Browse ${LANG_FRENCH} "Parcourir..."
LangString FoundIn ${LANG_ENGLISH} "Found in the registry: $SimFound"
LangString FoundIn ${LANG_FRENCH} "Trouvé dans le registre : $SimFound"
LangString FoundNothing ${LANG_ENGLISH} "Found in the registry: nothing"
LangString FoundNothing ${LANG_FRENCH} "Trouvé dans le registre : rien"
LangString OtherFolder ${LANG_ENGLISH} "Another folder than the registry's is given to both programs by their Start-menu entries."
LangString OtherFolder ${LANG_FRENCH} "Un autre dossier que celui du registre est donné aux deux programmes par leurs entrées du menu Démarrer."
LangString SimDialog ${LANG_ENGLISH} "The simulator's folder"
LangString SimDialog ${LANG_FRENCH} "Le dossier du simulateur"
LangString NotAFolder ${LANG_ENGLISH} "$R0 is not a folder."
LangString NotAFolder ${LANG_FRENCH} "$R0 n'est pas un dossier."
LangString Removing ${LANG_ENGLISH} "Removing the files of the earlier install in $OldFolder"
LangString Removing ${LANG_FRENCH} "Suppression des fichiers de l'installation précédente dans $OldFolder"
LangString ConfiguratorComment ${LANG_ENGLISH} "The Volaro configurator: preferences, load, fuel and keys"
LangString ConfiguratorComment ${LANG_FRENCH} "Le configurateur Volaro : préférences, chargement, carburant et touches"
LangString SecToolsText ${LANG_ENGLISH} "The configurator and the upgrader, their console twins, the Qt and runtime libraries, fonts and licences."
LangString SecToolsText ${LANG_FRENCH} "Le configurateur et upgrader, leurs jumeaux pour la console, les bibliothèques Qt et d'exécution, les polices et les licences."
LangString SecDesktopText ${LANG_ENGLISH} "A Volaro Configurator entry on the desktop of every user."
LangString SecDesktopText ${LANG_FRENCH} "Une entrée Volaro Configurator sur le bureau de chaque utilisateur."
LangString SecDesktopName ${LANG_ENGLISH} "Desktop shortcut"
LangString SecDesktopName ${LANG_FRENCH} "Raccourci sur le bureau"
LangString UpgraderComment ${LANG_ENGLISH} "Moves the Volaro gauges from Upgrade v1 to version 2"
LangString UpgraderComment ${LANG_FRENCH} "Fait passer les jauges Volaro de l'Upgrade v1 à la version 2"
LangString SecToolsName ${LANG_ENGLISH} "Volaro tools"
LangString SecToolsName ${LANG_FRENCH} "Outils Volaro"

; The page has room for one line above the licence box; ours takes two.
; The box moves down a line, its bottom kept, and the text gets the room.
Function LicensePageShow
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  Push $9
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1040 ; the text above the box
  GetDlgItem $2 $0 1000 ; the licence box
  ; A line and a little gap: 10 dialog units, in pixels.
  System::Call "*(i 0, i 0, i 0, i 10) p .r9"
  System::Call "user32::MapDialogRect(p r0, p r9)"
  System::Call "*$9(i, i, i, i .r3)"
  ; Rectangles as left, top, right, bottom in the page's pixels.
  System::Call "user32::GetWindowRect(p r2, p r9)"
  System::Call "user32::MapWindowPoints(p 0, p r0, p r9, i 2)"
  System::Call "*$9(i .r4, i .r5, i .r6, i .r7)"
  IntOp $5 $5 + $3
  StrCpy $8 $5
  IntOp $6 $6 - $4
  IntOp $7 $7 - $5
  ; SWP_NOZORDER | SWP_NOACTIVATE
  System::Call "user32::SetWindowPos(p r2, p 0, i r4, i r5, i r6, i r7, i 0x14)"
  System::Call "user32::GetWindowRect(p r1, p r9)"
  System::Call "user32::MapWindowPoints(p 0, p r0, p r9, i 2)"
  System::Call "*$9(i .r4, i .r5, i .r6, i .r7)"
  IntOp $6 $6 - $4
  IntOp $7 $8 - $5
  System::Call "user32::SetWindowPos(p r1, p 0, i r4, i r5, i r6, i r7, i 0x14)"
  System::Free $9
  Pop $9
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; A folder without the backslash that may end it, so that it can be quoted on
; a command line ("C:\FS9\" would escape the closing quote).
!macro TrimSlash VAR
  ${DoWhile} "$${VAR}" != ""
    StrCpy $R9 "$${VAR}" "" -1
    ${IfThen} $R9 != "\" ${|} ${ExitDo} ${|}
    StrCpy $${VAR} "$${VAR}" -1
  ${Loop}
!macroend
!define TrimSlash "!insertmacro TrimSlash"

; Files are replaced only when neither program runs from the folder $R0:
; a running program cannot be opened for writing. Retry, or stop with
; nothing changed (silent: stop).
!macro NotRunningFunction UN
Function ${UN}NotRunning
  ${ForEach} $R1 0 1 + 1
    ${If} $R1 = 0
      StrCpy $R2 "configurator"
    ${Else}
      StrCpy $R2 "upgrader"
    ${EndIf}
    retry:
    ${If} ${FileExists} "$R0\$R2.exe"
      ClearErrors
      FileOpen $R3 "$R0\$R2.exe" a
      ${If} ${Errors}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
        DetailPrint "$(RunningNothingChanged)"
        SetErrorLevel 3
        Quit
      ${EndIf}
      FileClose $R3
    ${EndIf}
  ${Next}
FunctionEnd
!macroend
!insertmacro NotRunningFunction ""
!insertmacro NotRunningFunction "un."

Function .onInit
  SetShellVarContext all
  ; The configurator reads the 32-bit view, as the simulator's own 32-bit
  ; installer wrote it; the 64-bit view is a fallback for the page.
  SetRegView 32
  ReadRegStr $SimRegistered HKLM "${SIM_KEY}" "EXE Path"
  SetRegView 64
  StrCpy $SimFound $SimRegistered
  ${If} $SimFound == ""
    ReadRegStr $SimFound HKLM "${SIM_KEY}" "EXE Path"
  ${EndIf}
  ${TrimSlash} SimRegistered
  ${TrimSlash} SimFound
  StrCpy $SimFolder $SimFound

  ReadRegStr $OldFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $R0 != ""
    ${VersionCompare} $R0 "${VERSION}" $R1
    ${If} $R1 = 1
      MessageBox MB_YESNO|MB_ICONQUESTION "$(Newer)" /SD IDNO IDYES replace
      SetErrorLevel 2
      Quit
      replace:
    ${EndIf}
  ${EndIf}

  StrCpy $DirFollowsSim 0
  ${If} $INSTDIR == ""
    ${If} $OldFolder != ""
      StrCpy $INSTDIR $OldFolder
    ${Else}
      StrCpy $DirFollowsSim 1
      Call ProposeFolder
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ProposeFolder
  ${If} $SimFolder != ""
    StrCpy $INSTDIR "$SimFolder\${PACKAGE_FOLDER}"
  ${Else}
    StrCpy $INSTDIR "$PROGRAMFILES64\${PACKAGE_FOLDER}"
  ${EndIf}
FunctionEnd

Function SimulatorPage
  !insertmacro MUI_HEADER_TEXT "$(SimHeaderTitle)" "$(SimHeaderText)"
  nsDialogs::Create 1018
  Pop $R0
  ${If} $SimFound != ""
    ${NSD_CreateLabel} 0 0 100% 30u "$(SimFoundText)"
  ${Else}
    ${NSD_CreateLabel} 0 0 100% 30u "$(SimMissingText)"
  ${EndIf}
  Pop $R0
  ${NSD_CreateText} 0 36u -60u 13u "$SimFolder"
  Pop $SimField
  ${NSD_CreateBrowseButton} -55u 35u 55u 15u "$(Browse)"
  Pop $R0
  ${NSD_OnClick} $R0 BrowseSimulator
  ${If} $SimFound != ""
    ${NSD_CreateLabel} 0 60u 100% 12u "$(FoundIn)"
  ${Else}
    ${NSD_CreateLabel} 0 60u 100% 12u "$(FoundNothing)"
  ${EndIf}
  Pop $R0
  ${NSD_CreateLabel} 0 80u 100% 30u "$(OtherFolder)"
  Pop $R0
  nsDialogs::Show
FunctionEnd

Function BrowseSimulator
  ${NSD_GetText} $SimField $R0
  nsDialogs::SelectFolderDialog "$(SimDialog)" "$R0"
  Pop $R0
  ${If} $R0 != "error"
    ${NSD_SetText} $SimField $R0
  ${EndIf}
FunctionEnd

Function SimulatorPageLeave
  ${NSD_GetText} $SimField $R0
  ${TrimSlash} R0
  ${If} $R0 != ""
  ${AndIfNot} ${FileExists} "$R0\*.*"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(NotAFolder)"
    Abort
  ${EndIf}
  StrCpy $SimFolder $R0
  ${If} $DirFollowsSim = 1
    Call ProposeFolder
  ${EndIf}
FunctionEnd

Section "$(SecToolsName)" SecTools
  SectionIn RO
  ; Without a simulator named, the one around the package's folder, if
  ; there is one (it has its Aircraft folder).
  ${If} $SimFolder == ""
    StrLen $R0 "\${PACKAGE_FOLDER}"
    StrCpy $R1 $INSTDIR "" -$R0
    StrCpy $R2 $INSTDIR -$R0
    ${If} $R1 == "\${PACKAGE_FOLDER}"
    ${AndIf} ${FileExists} "$R2\Aircraft\*.*"
      StrCpy $SimFolder $R2
    ${EndIf}
  ${EndIf}

  StrCpy $R0 $INSTDIR
  Call NotRunning
  ; An earlier install removes exactly its own files first, wherever it is;
  ; what the user keeps beside them stays.
  ${If} $OldFolder != ""
  ${AndIf} ${FileExists} "$OldFolder\uninstall.exe"
    StrCpy $R0 $OldFolder
    Call NotRunning
    DetailPrint "$(Removing)"
    ExecWait '"$OldFolder\uninstall.exe" /S _?=$OldFolder'
    Delete "$OldFolder\uninstall.exe"
    RMDir "$OldFolder"
  ${EndIf}
  ; A parent folder made for the install goes with it (Program Files\Korvanta).
  ${GetParent} $INSTDIR $R3
  StrCpy $R4 0
  ${IfNot} ${FileExists} "$R3\*.*"
    StrCpy $R4 1
  ${EndIf}

  !include "${LISTS}\files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A simulator other than the one the registry names reaches the
  ; configurator on its command line.
  StrCpy $R2 ""
  ${If} $SimFolder != ""
  ${AndIf} $SimFolder != $SimRegistered
    StrCpy $R2 '--fs-root "$SimFolder"'
  ${EndIf}
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Volaro Configurator.lnk" "$INSTDIR\configurator.exe" "$R2" \
    "$INSTDIR\configurator.exe" 0 SW_SHOWNORMAL "" "$(ConfiguratorComment)"
  ${If} $SimFolder != ""
    CreateShortcut "$SMPROGRAMS\Volaro Upgrader.lnk" "$INSTDIR\upgrader.exe" '"$SimFolder"' \
      "$INSTDIR\upgrader.exe" 0 SW_SHOWNORMAL "" "$(UpgraderComment)"
  ${Else}
    CreateShortcut "$SMPROGRAMS\Volaro Upgrader.lnk" "$INSTDIR\upgrader.exe" "" \
      "$INSTDIR\upgrader.exe" 0 SW_SHOWNORMAL "" "$(UpgraderComment)"
  ${EndIf}

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\configurator.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "CreatedParentFolder" $R4
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "$(SecDesktopName)" SecDesktop
  StrCpy $R2 ""
  ${If} $SimFolder != ""
  ${AndIf} $SimFolder != $SimRegistered
    StrCpy $R2 '--fs-root "$SimFolder"'
  ${EndIf}
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\Volaro Configurator.lnk" "$INSTDIR\configurator.exe" "$R2"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecTools} "$(SecToolsText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "$(SecDesktopText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Uninstall"
  StrCpy $R0 $INSTDIR
  Call un.NotRunning
  !include "${LISTS}\unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The entries are this install's only when the registered one is here.
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 == $INSTDIR
    ReadRegDWORD $R2 HKLM "${UNINSTALL_KEY}" "CreatedParentFolder"
    ${If} $R2 = 1
      ${GetParent} $INSTDIR $R3
      RMDir $R3
    ${EndIf}
    Delete "$SMPROGRAMS\Volaro Configurator.lnk"
    Delete "$SMPROGRAMS\Volaro Upgrader.lnk"
    Delete "$DESKTOP\Volaro Configurator.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
