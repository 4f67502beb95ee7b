; Glossator example: an English reference in the Inno Setup language file format
[LangOptions]
LanguageName=English
LanguageID=$0409
LanguageCodePage=0

[Messages]
SetupAppTitle=Setup
SetupWindowTitle=Setup - %1
UninstallAppTitle=Uninstall
ConfirmTitle=Confirm
ErrorTitle=Error
ButtonBack=< &Back
ButtonNext=&Next >
ButtonInstall=&Install
ButtonOK=OK
ButtonCancel=Cancel
ButtonFinish=&Finish
ButtonBrowse=&Browse...
WelcomeLabel1=Welcome to the [name] Setup Wizard
FinishedHeadingLabel=Completing the [name] Setup Wizard
ExitSetupMessage=Setup is not complete. If you exit now, the program will not be installed.
