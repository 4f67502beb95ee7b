<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Checks</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 is added</source>
        <translation>%1 è in più</translation>
    </message>
    <message>
        <source>%1 where the reference has %2</source>
        <translation>%1 dove l&apos;originale ha %2</translation>
    </message>
    <message>
        <source>the reference has %1 %2 times and the translation %3 times</source>
        <translation>l&apos;originale ha %1 %2 volte e la traduzione %3 volte</translation>
    </message>
    <message>
        <source>the reference has %1 once and the translation %2 times</source>
        <translation>l&apos;originale ha %1 una volta e la traduzione %2 volte</translation>
    </message>
    <message>
        <source>the reference has %1 %2 times and the translation once</source>
        <translation>l&apos;originale ha %1 %2 volte e la traduzione una volta</translation>
    </message>
    <message>
        <source>the reference has %1 line break (%2) and the translation %3</source>
        <translation>l&apos;originale ha %1 a capo (%2) e la traduzione %3</translation>
    </message>
    <message>
        <source>the reference has %1 line breaks (%2) and the translation %3</source>
        <translation>l&apos;originale ha %1 a capo (%2) e la traduzione %3</translation>
    </message>
    <message>
        <source>the reference has %1 line break (%2 or %3) and the translation %4</source>
        <translation>l&apos;originale ha %1 a capo (%2 o %3) e la traduzione %4</translation>
    </message>
    <message>
        <source>the reference has %1 line breaks (%2 or %3) and the translation %4</source>
        <translation>l&apos;originale ha %1 a capo (%2 o %3) e la traduzione %4</translation>
    </message>
    <message>
        <source>no access key (&amp;) where the reference has 1</source>
        <translation>nessun tasto di scelta rapida (&amp;) dove l&apos;originale ne ha 1</translation>
    </message>
    <message>
        <source>%1 access keys (&amp;) where the reference has 1</source>
        <translation>%1 tasti di scelta rapida (&amp;) dove l&apos;originale ne ha 1</translation>
    </message>
    <message>
        <source>blanks at the start and at the end differ</source>
        <translation>gli spazi all&apos;inizio e alla fine differiscono</translation>
    </message>
    <message>
        <source>blanks at the start differ</source>
        <translation>gli spazi all&apos;inizio differiscono</translation>
    </message>
    <message>
        <source>blanks at the end differ</source>
        <translation>gli spazi alla fine differiscono</translation>
    </message>
    <message>
        <source>the translation ends with &apos;%1&apos; where the reference has no end punctuation</source>
        <translation>la traduzione termina con «%1» dove l&apos;originale non ha punteggiatura finale</translation>
    </message>
    <message>
        <source>the translation has no end punctuation where the reference ends with &apos;%1&apos;</source>
        <translation>la traduzione non ha punteggiatura finale dove l&apos;originale termina con «%1»</translation>
    </message>
    <message>
        <source>the reference ends with &apos;%1&apos; and the translation with &apos;%2&apos;</source>
        <translation>l&apos;originale termina con «%1» e la traduzione con «%2»</translation>
    </message>
    <message>
        <source>the translation is empty</source>
        <translation>la traduzione è vuota</translation>
    </message>
    <message>
        <source>also translated as &quot;%1&quot; in %2</source>
        <translation>tradotto anche come «%1» in %2</translation>
    </message>
    <message>
        <source>the reference text changed; it was &quot;%1&quot;</source>
        <translation>il testo originale è cambiato; era «%1»</translation>
    </message>
    <message>
        <source>LanguageID &quot;%1&quot; is not $ and hexadecimal digits, or 0</source>
        <translation>LanguageID «%1» non è $ seguito da cifre esadecimali, né 0</translation>
    </message>
    <message>
        <source>LanguageCodePage is missing in a file of characters beyond ASCII</source>
        <translation>LanguageCodePage manca in un file con caratteri oltre l&apos;ASCII</translation>
    </message>
    <message>
        <source>LanguageCodePage &quot;%1&quot; is no number</source>
        <translation>LanguageCodePage «%1» non è un numero</translation>
    </message>
    <message>
        <source>LanguageCodePage is 0 in a file of characters beyond ASCII</source>
        <translation>LanguageCodePage è 0 in un file con caratteri oltre l&apos;ASCII</translation>
    </message>
    <message>
        <source>the texts do not convert into code page %1</source>
        <translation>i testi non si convertono nella code page %1</translation>
    </message>
    <message>
        <source>the Charset header says %1 but the texts are not UTF-8</source>
        <translation>l&apos;intestazione Charset dice %1 ma i testi non sono UTF-8</translation>
    </message>
    <message>
        <source>the Charset header says %1 but the texts are UTF-8</source>
        <translation>l&apos;intestazione Charset dice %1 ma i testi sono UTF-8</translation>
    </message>
    <message>
        <source>the text came from the translation memory and is not reviewed yet</source>
        <translation>il testo viene dalla memoria di traduzione e non è ancora stato rivisto</translation>
    </message>
    <message>
        <source>the text is a machine translation and is not reviewed yet</source>
        <translation>il testo è una traduzione automatica e non è ancora stato rivisto</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary</source>
        <translation>%1 non è nel dizionario</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary</source>
        <translation>%1 non sono nel dizionario</translation>
    </message>
    <message>
        <source>the glossary translates %1 as %2</source>
        <translation>il glossario traduce %1 con %2</translation>
    </message>
    <message>
        <source>the glossary translates %1 as one of %2</source>
        <translation>il glossario traduce %1 con uno tra %2</translation>
    </message>
    <message>
        <source>the glossary keeps %1 untranslated</source>
        <translation>il glossario lascia %1 non tradotto</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Opera language files (*.lng)</source>
        <translation>File di lingua Opera (*.lng)</translation>
    </message>
    <message>
        <source>Inno Setup language fiiles (*.isl)</source>
        <translation>File di lingua Inno Setup (*.isl)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>Apri in sola &amp;lettura</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Glossator</source>
        <translation>Glossator</translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>File PO (*.po)</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>File XLIFF 2.0 (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Translation memory</source>
        <translation>Memoria di traduzione</translation>
    </message>
    <message>
        <source>Translation memories (*.sqlite)</source>
        <translation>Memorie di traduzione (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>EncodingLabel</name>
    <message>
        <source>The Charset line says &quot;%1&quot;.</source>
        <translation>La riga Charset indica &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The reference begins with a byte-order mark, which its translation takes.</source>
        <translation>Il file originale inizia con un byte order mark, che la sua traduzione riprende.</translation>
    </message>
    <message>
        <source>The reference has no byte-order mark, and its translation follows it.</source>
        <translation>Il file originale non ha un byte order mark, e la sua traduzione lo segue.</translation>
    </message>
    <message>
        <source>The translation is saved in the reference&apos;s encoding.</source>
        <translation>La traduzione viene salvata nella codifica del file originale.</translation>
    </message>
    <message>
        <source>The encoding the translation is saved in</source>
        <translation>La codifica in cui viene salvata la traduzione</translation>
    </message>
    <message>
        <source>The encoding of the translation&apos;s file, which a save keeps</source>
        <translation>La codifica del file della traduzione, che il salvataggio mantiene</translation>
    </message>
    <message>
        <source>%1, saved as %2</source>
        <translation>%1, salvato come %2</translation>
    </message>
    <message>
        <source>The translation&apos;s file is in %1; a save writes %2.</source>
        <translation>Il file della traduzione è in %1; il salvataggio scrive %2.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: cannot keep the file&apos;s group</source>
        <translation>Impossibile creare il file %1: non se ne può mantenere il gruppo</translation>
    </message>
    <message>
        <source>Cannot create file %1: cannot keep the file&apos;s permissions</source>
        <translation>Impossibile creare il file %1: non se ne possono mantenere i permessi</translation>
    </message>
    <message>
        <source>Cannot create file %1: the folder cannot be written (a save writes a new file beside the old one, then renames it). Make the folder writable and save again.</source>
        <translation>Impossibile creare il file %1: la cartella non è scrivibile (il salvataggio scrive un nuovo file accanto al vecchio, poi lo rinomina). Rendere la cartella scrivibile e salvare di nuovo.</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Impossibile bloccare il file %1</translation>
    </message>
    <message>
        <source>File %1 is too large to open: it takes about %2 MB of memory and only %3 MB are available</source>
        <translation>Il file %1 è troppo grande per essere aperto: richiede circa %2 MB di memoria e ne sono disponibili solo %3 MB</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it is not a folder</source>
        <translation>Impossibile usare la cartella %1: non è una cartella</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it is no absolute path</source>
        <translation>Impossibile usare la cartella %1: non è un percorso assoluto</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it belongs to another user</source>
        <translation>Impossibile usare la cartella %1: appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Cannot use folder %1: others may write in it</source>
        <translation>Impossibile usare la cartella %1: altri utenti possono scriverci</translation>
    </message>
    <message>
        <source>Cannot use folder %1: others may replace it (%2)</source>
        <translation>Impossibile usare la cartella %1: altri utenti possono sostituirla (%2)</translation>
    </message>
    <message>
        <source>The text has more than %1 lines</source>
        <translation>Il testo ha più di %1 righe</translation>
    </message>
    <message>
        <source>%1 is the reference file: a translation saved there would overwrite the reference. Choose another file for the translation.</source>
        <translation>%1 è il file di riferimento: una traduzione salvata lì sovrascriverebbe il riferimento. Scegliere un altro file per la traduzione.</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds a line break, which would split its line</source>
        <translation>Impossibile salvare il messaggio %1: contiene un&apos;interruzione di riga, che dividerebbe la sua riga</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Change the text.</source>
        <translation>Impossibile salvare il messaggio %1: contiene caratteri che il set di caratteri del file (%2) non può rappresentare: %3. Modificare il testo.</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Impossibile salvare il messaggio %1: contiene caratteri che il set di caratteri del file (%2) non può rappresentare: %3. Impostare il set di caratteri su utf-8 o modificare il testo.</translation>
    </message>
    <message>
        <source>Cannot save the Language Code: it holds a line break, which would split its line</source>
        <translation>Impossibile salvare il Codice lingua: contiene un&apos;interruzione di riga, che dividerebbe la sua riga</translation>
    </message>
    <message>
        <source>Cannot save the Language Code: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Impossibile salvare il Codice lingua: contiene caratteri che il set di caratteri del file (%2) non può rappresentare: %3. Impostare il set di caratteri su utf-8 o modificare il testo.</translation>
    </message>
    <message>
        <source>Cannot save the Language Name: it holds a line break, which would split its line</source>
        <translation>Impossibile salvare il Nome lingua: contiene un&apos;interruzione di riga, che dividerebbe la sua riga</translation>
    </message>
    <message>
        <source>Cannot save the Language Name: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Impossibile salvare il Nome lingua: contiene caratteri che il set di caratteri del file (%2) non può rappresentare: %3. Impostare il set di caratteri su utf-8 o modificare il testo.</translation>
    </message>
    <message>
        <source>Cannot save the Charset: it holds a line break, which would split its line</source>
        <translation>Impossibile salvare il Set caratteri: contiene un&apos;interruzione di riga, che dividerebbe la sua riga</translation>
    </message>
    <message>
        <source>Cannot save the Charset: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Impossibile salvare il Set caratteri: contiene caratteri che il set di caratteri del file (%2) non può rappresentare: %3. Impostare il set di caratteri su utf-8 o modificare il testo.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Several files in %1 have a name shown as &quot;%2&quot;; give the file on the command line</source>
        <translation>Diversi file in %1 hanno un nome mostrato come «%2»; indica il file sulla riga di comando</translation>
    </message>
</context>
<context>
    <name>LossWarnings</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 with numeric keys</source>
        <translation>%1 con chiavi numeriche</translation>
    </message>
    <message>
        <source>%1 with alpha keys</source>
        <translation>%1 con chiavi alfabetiche</translation>
    </message>
    <message>
        <source>with the other Identifier, or under %1 or %2</source>
        <translation>con l&apos;altro identificatore, oppure con il filtro %1 o %2</translation>
    </message>
    <message>
        <source>under %1 or %2</source>
        <translation>con il filtro %1 o %2</translation>
    </message>
    <message>
        <source>%1 holds no message of the kind %2.

A translation opened against it would show all of its messages as deleted, and would not be marked unsaved because of that. Open the original file %3, or choose another one.</source>
        <translation>%1 non contiene alcun messaggio del tipo %2.

Una traduzione aperta con questo file mostrerebbe tutti i suoi messaggi come eliminati, senza per questo risultare non salvata. Apri il file originale %3, oppure scegline un altro.</translation>
    </message>
    <message>
        <source>Saving would replace %1, which holds %2 messages now, with a file of %3 messages.

Save anyway?</source>
        <translation>Il salvataggio sostituirebbe %1, che ora contiene %2 messaggi, con un file di %3 messaggi.

Salvare comunque?</translation>
    </message>
    <message>
        <source>%1 ends in a NUL byte, where its reading stopped. A save would drop it.</source>
        <translation>%1 termina con un byte NUL, dove la lettura si è fermata. Un salvataggio lo eliminerebbe.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, where its reading stopped: the line after it is not shown, and a save would drop it.</source>
        <translation>%1 contiene un byte NUL, dove la lettura si è fermata: la riga successiva non viene mostrata e un salvataggio la eliminerebbe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds a NUL byte, where its reading stopped: the %Ln lines after it are not shown, and a save would drop them.</source>
        <translation>
            <numerusform>%1 contiene un byte NUL, dove la lettura si è fermata: %Ln riga successiva non viene mostrata e un salvataggio la eliminerebbe.</numerusform>
            <numerusform>%1 contiene un byte NUL, dove la lettura si è fermata: le %Ln righe successive non vengono mostrate e un salvataggio le eliminerebbe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ends in a NUL byte, which a save would drop.

Save anyway?</source>
        <translation>%1 termina con un byte NUL, che un salvataggio eliminerebbe.

Salvare comunque?</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, where its reading stopped: a save would drop the line after it.

Save anyway?</source>
        <translation>%1 contiene un byte NUL, dove la lettura si è fermata: un salvataggio eliminerebbe la riga successiva.

Salvare comunque?</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds a NUL byte, where its reading stopped: a save would drop the %Ln lines after it.

Save anyway?</source>
        <translation>
            <numerusform>%1 contiene un byte NUL, dove la lettura si è fermata: un salvataggio eliminerebbe %Ln riga successiva.

Salvare comunque?</numerusform>
            <numerusform>%1 contiene un byte NUL, dove la lettura si è fermata: un salvataggio eliminerebbe le %Ln righe successive.

Salvare comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Save anyway and replace those changes?</source>
        <translation>%1 è stato modificato sul disco dopo l&apos;apertura. Salvare comunque e sostituire quelle modifiche?</translation>
    </message>
</context>
<context>
    <name>MarkSigns</name>
    <message>
        <source>The version of the original file the translation was made from: texts changed since are marked</source>
        <translation>La versione del file originale da cui è stata fatta la traduzione: i testi cambiati da allora vengono segnati</translation>
    </message>
    <message>
        <source>Source changed: messages whose original text changed since the previous file, not yet reviewed</source>
        <translation>Originale cambiato: messaggi il cui testo originale è cambiato rispetto al file precedente, non ancora rivisti</translation>
    </message>
    <message>
        <source>The original text changed since the previous file</source>
        <translation>Il testo originale è cambiato rispetto al file precedente</translation>
    </message>
    <message>
        <source>From memory: Enter reviews it</source>
        <translation>Dalla memoria: Invio lo segna come rivisto</translation>
    </message>
    <message>
        <source>Machine translated: Enter reviews it</source>
        <translation>Traduzione automatica: Invio lo segna come rivisto</translation>
    </message>
    <message>
        <source>The text came from the translation memory, not reviewed yet</source>
        <translation>Il testo viene dalla memoria di traduzione, non ancora rivisto</translation>
    </message>
    <message>
        <source>The text is a machine translation, not reviewed yet</source>
        <translation>Il testo è una traduzione automatica, non ancora rivista</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The unsaved changes kept for %1 cannot be read (%2); they were set aside as %3.</source>
        <translation>Le modifiche non salvate conservate per %1 non si possono leggere (%2); sono state messe da parte come %3.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ripristina</translation>
    </message>
    <message numerus="yes">
        <source>Glossator was closed without saving %Ln change to %1 (at %2). Recover it?</source>
        <translation>
            <numerusform>Glossator è stato chiuso senza salvare %Ln modifica a %1 (%2). Ripristinarla?</numerusform>
            <numerusform>Glossator è stato chiuso senza salvare %Ln modifiche a %1 (%2). Ripristinarle?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glossator was closed without saving %Ln changes to %1 (at %2). Recover them?</source>
        <translation>
            <numerusform>Glossator è stato chiuso senza salvare %Ln modifica a %1 (%2). Ripristinarla?</numerusform>
            <numerusform>Glossator è stato chiuso senza salvare %Ln modifiche a %1 (%2). Ripristinarle?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has its key. It cannot be kept (%1).</source>
        <translation>
            <numerusform>%Ln delle modifiche ripristinate non si è potuta collocare: il file originale non ne ha più la chiave. Non si può conservare (%1).</numerusform>
            <numerusform>%Ln delle modifiche ripristinate non si sono potute collocare: il file originale non ne ha più le chiavi. Non si possono conservare (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has their keys. They cannot be kept (%1).</source>
        <translation>
            <numerusform>%Ln delle modifiche ripristinate non si è potuta collocare: il file originale non ne ha più la chiave. Non si può conservare (%1).</numerusform>
            <numerusform>%Ln delle modifiche ripristinate non si sono potute collocare: il file originale non ne ha più le chiavi. Non si possono conservare (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has its key. It was kept in %1.</source>
        <translation>
            <numerusform>%Ln delle modifiche ripristinate non si è potuta collocare: il file originale non ne ha più la chiave. È stata conservata in %1.</numerusform>
            <numerusform>%Ln delle modifiche ripristinate non si sono potute collocare: il file originale non ne ha più le chiavi. Sono state conservate in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has their keys. They were kept in %1.</source>
        <translation>
            <numerusform>%Ln delle modifiche ripristinate non si è potuta collocare: il file originale non ne ha più la chiave. È stata conservata in %1.</numerusform>
            <numerusform>%Ln delle modifiche ripristinate non si sono potute collocare: il file originale non ne ha più le chiavi. Sono state conservate in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TCommentLabel</name>
    <message>
        <source>The original file&apos;s comment above this message</source>
        <translation>Il commento del file originale sopra questo messaggio</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TConcordanceDialog</name>
    <message>
        <source>Concordance</source>
        <translation>Concordanze</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Lingua %1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Tutte le lingue</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trovato</numerusform>
            <numerusform>%n trovati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TFRM_Glossator</name>
    <message numerus="yes">
        <source>%Ln message added from the reference</source>
        <translation>
            <numerusform>%Ln messaggio aggiunto dal riferimento</numerusform>
            <numerusform>%Ln messaggi aggiunti dal riferimento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages added from the reference</source>
        <translation>
            <numerusform>%Ln messaggio aggiunto dal riferimento</numerusform>
            <numerusform>%Ln messaggi aggiunti dal riferimento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln removed</source>
        <translation>
            <numerusform>%1, %Ln rimosso</numerusform>
            <numerusform>%1, %Ln rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message removed</source>
        <translation>
            <numerusform>%Ln messaggio rimosso</numerusform>
            <numerusform>%Ln messaggi rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages removed</source>
        <translation>
            <numerusform>%Ln messaggio rimosso</numerusform>
            <numerusform>%Ln messaggi rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: save to write them</source>
        <translation>%1: salvare per scriverli</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;uccessivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filtered msg</source>
        <translation>Msg filtrati</translation>
    </message>
    <message>
        <source> Identifier </source>
        <translation> Identificatore </translation>
    </message>
    <message>
        <source>N&amp;umeric</source>
        <translation>&amp;Numerico</translation>
    </message>
    <message>
        <source>&amp;Alpha</source>
        <translation>&amp;Alfabetico</translation>
    </message>
    <message>
        <source>Check &amp;dup</source>
        <translation>Controlla &amp;duplicati</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>File originale</translation>
    </message>
    <message>
        <source>Custom file</source>
        <translation>File utente</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>File precedente</translation>
    </message>
    <message>
        <source>The file&apos;s findings</source>
        <translation>Le segnalazioni del file</translation>
    </message>
    <message>
        <source>The reference has the extension .lng but is no Opera language file: read as one, every value would lose its first and last character. Both files are read under &quot;All files&quot;.</source>
        <translation>Il file originale ha l&apos;estensione .lng ma non è un file di lingua Opera: letto come tale, ogni valore perderebbe il primo e l&apos;ultimo carattere. Entrambi i file vengono letti con il filtro «Tutti i file».</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Codice lingua</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nome lingua</translation>
    </message>
    <message>
        <source>Charset</source>
        <translation>Set caratteri</translation>
    </message>
    <message>
        <source>Total msg</source>
        <translation>Msg totali</translation>
    </message>
    <message>
        <source>Deleted msg</source>
        <translation>Msg eliminati</translation>
    </message>
    <message>
        <source>Inserted msg</source>
        <translation>Msg inseriti</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiati</translation>
    </message>
    <message>
        <source>Messages with findings not accepted, and the file&apos;s own findings as one</source>
        <translation>Messaggi con segnalazioni non accettate, più le segnalazioni del file contate come una</translation>
    </message>
    <message>
        <source>Original changed: Enter reviews it</source>
        <translation>Originale cambiato: Invio lo segna come rivisto</translation>
    </message>
    <message>
        <source>The original text differs from the previous file&apos;s; the original memo shows how</source>
        <translation>Il testo originale differisce da quello del file precedente; il riquadro dell&apos;originale mostra come</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>These findings are intended: keep them silent until either text changes (Ctrl+Shift+A)</source>
        <translation>Queste segnalazioni sono volute: tacciono finché uno dei due testi non cambia (Ctrl+Maiusc+A)</translation>
    </message>
    <message>
        <source>Open the original file; the arrow lists the pairs opened last</source>
        <translation>Apri il file originale; la freccia elenca le ultime coppie aperte</translation>
    </message>
    <message>
        <source>Open the custom file; the arrow lists the pairs opened last</source>
        <translation>Apri il file utente; la freccia elenca le ultime coppie aperte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Open the previous version of the original file, to see which texts changed; the arrow clears it</source>
        <translation>Apri la versione precedente del file originale, per vedere quali testi sono cambiati; la freccia la rimuove</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)</source>
        <translation>%1 - %2 (sola lettura)</translation>
    </message>
    <message>
        <source>Do you want to save the current language file?</source>
        <translation>Salvare il file di lingua corrente?</translation>
    </message>
    <message>
        <source>%1 is open in another Glossator window. Open it read-only?</source>
        <translation>%1 è aperto in un&apos;altra finestra di Glossator. Aprirlo in sola lettura?</translation>
    </message>
    <message>
        <source>%1 does not look like an Opera language file: read as one, every value would lose its first and last character.

Open it under &quot;All files&quot; instead?</source>
        <translation>%1 non sembra un file di lingua Opera: letto come tale, ogni valore perderebbe il primo e l&apos;ultimo carattere.

Aprirlo invece con il filtro «Tutti i file»?</translation>
    </message>
    <message>
        <source>Read as &quot;All files&quot;</source>
        <translation>Letto come «Tutti i file»</translation>
    </message>
    <message>
        <source>Key %1 not found</source>
        <translation>Chiave %1 non trovata</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Testo da cercare non trovato</translation>
    </message>
    <message>
        <source>No match found in current row!</source>
        <translation>Nessuna corrispondenza nella riga corrente!</translation>
    </message>
    <message>
        <source>No match found!</source>
        <translation>Nessuna corrispondenza trovata!</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Accept findings</source>
        <translation>Accetta segnalazioni</translation>
    </message>
    <message numerus="yes">
        <source>%Ln key only in the previous file: %1</source>
        <translation>
            <numerusform>%Ln chiave solo nel file precedente: %1</numerusform>
            <numerusform>%Ln chiavi solo nel file precedente: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln keys only in the previous file: %1</source>
        <translation>
            <numerusform>%Ln chiave solo nel file precedente: %1</numerusform>
            <numerusform>%Ln chiavi solo nel file precedente: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The translation is saved, but what was accepted and reviewed could not be kept in %1:
%2</source>
        <translation>La traduzione è salvata, ma ciò che è stato accettato e rivisto non si è potuto conservare in %1:
%2</translation>
    </message>
    <message>
        <source>Findings and changes it could not restore show again.</source>
        <translation>Le segnalazioni e le modifiche che non ha potuto ripristinare vengono mostrate di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Replace All (%Ln message)</source>
        <translation>
            <numerusform>Sostituisci tutto (%Ln messaggio)</numerusform>
            <numerusform>Sostituisci tutto (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All (%Ln messages)</source>
        <translation>
            <numerusform>Sostituisci tutto (%Ln messaggio)</numerusform>
            <numerusform>Sostituisci tutto (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recovery (%Ln message)</source>
        <translation>
            <numerusform>ripristino (%Ln messaggio)</numerusform>
            <numerusform>ripristino (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recovery (%Ln messages)</source>
        <translation>
            <numerusform>ripristino (%Ln messaggio)</numerusform>
            <numerusform>ripristino (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message>
        <source>ignoring &quot;%1&quot; in this file</source>
        <translation>ignora «%1» in questo file</translation>
    </message>
    <message>
        <source>The translation memory cannot be used; the editor works on without it.

%1</source>
        <translation>La memoria di traduzione non può essere usata; l&apos;editor continua a funzionare senza.

%1</translation>
    </message>
    <message>
        <source>The translation&apos;s language cannot be told from its files, so the translation memory has nothing for it.</source>
        <translation>Dai file non si può stabilire la lingua della traduzione, quindi la memoria di traduzione non ha nulla per essa.</translation>
    </message>
    <message>
        <source>Fill from memory</source>
        <translation>Completa dalla memoria</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Esp&amp;orta...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mporta...</translation>
    </message>
    <message>
        <source>Write the translation to a PO or XLIFF file for a translation platform</source>
        <translation>Scrive la traduzione in un file PO o XLIFF per una piattaforma di traduzione</translation>
    </message>
    <message>
        <source>Take the translations of a PO or XLIFF file from a translation platform; Undo takes them back</source>
        <translation>Prende le traduzioni da un file PO o XLIFF di una piattaforma di traduzione; Annulla le ritira</translation>
    </message>
    <message numerus="yes">
        <source>import (%Ln message)</source>
        <translation>
            <numerusform>importazione (%Ln messaggio)</numerusform>
            <numerusform>importazione (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import (%Ln messages)</source>
        <translation>
            <numerusform>importazione (%Ln messaggio)</numerusform>
            <numerusform>importazione (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message imported from %1.</source>
        <translation>
            <numerusform>%Ln messaggio importato da %1.</numerusform>
            <numerusform>%Ln messaggi importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages imported from %1.</source>
        <translation>
            <numerusform>%Ln messaggio importato da %1.</numerusform>
            <numerusform>%Ln messaggi importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln key the original file lacks was skipped: %1</source>
        <translation>
            <numerusform>%Ln chiave assente dal file originale è stata saltata: %1</numerusform>
            <numerusform>%Ln chiavi assenti dal file originale sono state saltate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln keys the original file lacks were skipped: %1</source>
        <translation>
            <numerusform>%Ln chiave assente dal file originale è stata saltata: %1</numerusform>
            <numerusform>%Ln chiavi assenti dal file originale sono state saltate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln source text differs from the original file&apos;s; its translation was imported: %1</source>
        <translation>
            <numerusform>%Ln testo di origine differisce da quello del file originale; la sua traduzione è stata importata: %1</numerusform>
            <numerusform>%Ln testi di origine differiscono da quelli del file originale; le loro traduzioni sono state importate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln source texts differ from the original file&apos;s; their translations were imported: %1</source>
        <translation>
            <numerusform>%Ln testo di origine differisce da quello del file originale; la sua traduzione è stata importata: %1</numerusform>
            <numerusform>%Ln testi di origine differiscono da quelli del file originale; le loro traduzioni sono state importate: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The machine translation does not work; the editor works on without it.

%1</source>
        <translation>La traduzione automatica non funziona; l&apos;editor continua senza.

%1</translation>
    </message>
    <message>
        <source>No machine translation from %1 into %2 is installed. Apertium&apos;s packages give the pairs: apertium-eng-spa translates English into Spanish, for example.</source>
        <translation>Non è installata alcuna traduzione automatica da %1 a %2. Le coppie vengono dai pacchetti di Apertium: apertium-eng-spa, per esempio, traduce dall&apos;inglese allo spagnolo.</translation>
    </message>
    <message numerus="yes">
        <source>Pre-translating %Ln New messages…</source>
        <translation>
            <numerusform>Pretraduzione di %Ln messaggio nuovo…</numerusform>
            <numerusform>Pretraduzione di %Ln messaggi nuovi…</numerusform>
        </translation>
    </message>
    <message>
        <source>Pre-translating: %1 of %2 messages…</source>
        <translation>Pretraduzione: %1 di %2 messaggi…</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Lingua della traduzione</translation>
    </message>
    <message>
        <source>The language of %1, for the machine translation (a language tag such as es or pt-BR):</source>
        <translation>La lingua di %1, per la traduzione automatica (un codice di lingua come es o pt-BR):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag.</source>
        <translation>&quot;%1&quot; non è un codice di lingua.</translation>
    </message>
    <message numerus="yes">
        <source>pre-translation (%Ln message)</source>
        <translation>
            <numerusform>pretraduzione (%Ln messaggio)</numerusform>
            <numerusform>pretraduzione (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pre-translation (%Ln messages)</source>
        <translation>
            <numerusform>pretraduzione (%Ln messaggio)</numerusform>
            <numerusform>pretraduzione (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fill from memory (%Ln message)</source>
        <translation>
            <numerusform>completamento dalla memoria (%Ln messaggio)</numerusform>
            <numerusform>completamento dalla memoria (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fill from memory (%Ln messages)</source>
        <translation>
            <numerusform>completamento dalla memoria (%Ln messaggio)</numerusform>
            <numerusform>completamento dalla memoria (%Ln messaggi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pre-translate New messages</source>
        <translation>Pretraduci i messaggi nuovi</translation>
    </message>
    <message>
        <source>Translation language...</source>
        <translation>Lingua della traduzione...</translation>
    </message>
    <message>
        <source>Translation memory file...</source>
        <translation>File della memoria di traduzione...</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TFilterComboBox</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatti</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Da fare</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificati</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation>Originale cambiato</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGlossaryEditor</name>
    <message>
        <source>Glossary</source>
        <translation>Glossario</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Do not translate</source>
        <translation>Non tradurre</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>The translation&apos;s language cannot be told: there is no glossary for it.</source>
        <translation>Non si riconosce la lingua della traduzione: non ha un glossario.</translation>
    </message>
    <message>
        <source>The glossary for %1</source>
        <translation>Il glossario per %1</translation>
    </message>
    <message>
        <source>Delete %1 from the glossary?</source>
        <translation>Eliminare %1 dal glossario?</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGlossaryTermDialog</name>
    <message>
        <source>Add to glossary</source>
        <translation>Aggiungi al glossario</translation>
    </message>
    <message>
        <source>Several forms separated by ;</source>
        <translation>Più forme separate da ;</translation>
    </message>
    <message>
        <source>&amp;Do not translate</source>
        <translation>N&amp;on tradurre</translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation>&amp;Termine:</translation>
    </message>
    <message>
        <source>T&amp;ranslation:</source>
        <translation>T&amp;raduzione:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGoToKeyDialog</name>
    <message>
        <source>Go to key</source>
        <translation>Vai alla chiave</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Chiave:</translation>
    </message>
</context>
<context>
    <name>glossator::ui::THelperTexts</name>
    <message>
        <source>%1 (Ctrl+Alt+%2)</source>
        <translation>%1 (Ctrl+Alt+%2)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lettura…</translation>
    </message>
    <message>
        <source>not translated</source>
        <translation>non tradotto</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TJournalScheduler</name>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1</source>
        <translation>Le modifiche non salvate non si possono conservare per il ripristino: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in.</source>
        <translation>non c&apos;è una cartella home in cui conservarle.</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TLanguagesDock</name>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>The translations in this folder: Enter or a double-click opens one; a tick shows its texts under the original as a helper language</source>
        <translation>Le traduzioni di questa cartella: Invio o un doppio clic ne apre una; con il segno di spunta i suoi testi compaiono sotto l&apos;originale come lingua di aiuto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 messages done</source>
        <translation>%1 messaggi su %2 tradotti</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message with findings</source>
        <translation>
            <numerusform>%Ln messaggio con segnalazioni</numerusform>
            <numerusform>%Ln messaggi con segnalazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages with findings</source>
        <translation>
            <numerusform>%Ln messaggio con segnalazioni</numerusform>
            <numerusform>%Ln messaggi con segnalazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TRecentPairsMenu</name>
    <message>
        <source>No pairs opened yet</source>
        <translation>Nessuna coppia ancora aperta</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Tro&amp;va:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Solo parole &amp;intere</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Trova successivo</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Sostituisci t&amp;utto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TSuggestionsPanel</name>
    <message>
        <source>Suggestions from the translation memory: none</source>
        <translation>Suggerimenti dalla memoria di traduzione: nessuno</translation>
    </message>
    <message>
        <source>Suggestions from the translation memory:</source>
        <translation>Suggerimenti dalla memoria di traduzione:</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossario...</translation>
    </message>
    <message>
        <source>Unknown words: %1</source>
        <translation>Parole sconosciute: %1</translation>
    </message>
    <message>
        <source>Machine translation (%1)</source>
        <translation>Traduzione automatica (%1)</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TSummaryWorker</name>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Memoria insufficiente per leggere il file</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TTranslationMemo</name>
    <message>
        <source>Before: </source>
        <translation>Prima: </translation>
    </message>
    <message>
        <source>This message is %L1 characters long: only its start is shown, and it cannot be edited here. Saving keeps it whole.</source>
        <translation>Questo messaggio è lungo %L1 caratteri: se ne mostra solo l&apos;inizio e qui non si può modificare. Al salvataggio resta intero.</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TWindowGlossary</name>
    <message>
        <source>%1: not to be translated</source>
        <translation>%1: da non tradurre</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Add to glossary...</source>
        <translation>Aggiungi al glossario...</translation>
    </message>
    <message>
        <source>Glossary...</source>
        <translation>Glossario...</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TWindowSpelling</name>
    <message>
        <source>Check spelling</source>
        <translation>Controllo ortografico</translation>
    </message>
    <message>
        <source>no spelling dictionary: install %1</source>
        <translation>nessun dizionario ortografico: installare %1</translation>
    </message>
    <message>
        <source>loading the dictionary %1…</source>
        <translation>caricamento del dizionario %1…</translation>
    </message>
    <message>
        <source>The translation&apos;s language</source>
        <translation>La lingua della traduzione</translation>
    </message>
    <message>
        <source>checking spelling…</source>
        <translation>controllo ortografico in corso…</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(nessun suggerimento)</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Aggiungi al dizionario</translation>
    </message>
    <message>
        <source>Ignore in this file</source>
        <translation>Ignora in questo file</translation>
    </message>
    <message>
        <source>Check the spelling of every done and modified message (F7)</source>
        <translation>Controlla l&apos;ortografia di tutti i messaggi fatti e modificati (F7)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Dizionario ortografico</translation>
    </message>
</context>
</TS>
