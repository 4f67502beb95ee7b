; Glossator example: the Italian translation, in Windows-1252
[LangOptions]
LanguageName=Italiano
LanguageID=$0410
LanguageCodePage=1252

[Messages]
SetupAppTitle=Installazione
SetupWindowTitle=Installazione di %1
UninstallAppTitle=Disinstallazione
ConfirmTitle=Conferma
ErrorTitle=Errore
ButtonBack=< &Indietro
ButtonNext=&Avanti >
ButtonOK=OK
ButtonCancel=Annulla
ButtonBrowse=&Sfoglia...
WelcomeLabel1=Benvenuti nell'installazione di [name]
ExitSetupMessage=L'installazione non è completa. Se esci ora, il programma non sarà installato.
ReadyLabel1=Il programma è pronto per l'installazione.
