<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Checks</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is added</source>
        <translation>%1 ist hinzugefügt</translation>
    </message>
    <message>
        <source>%1 where the reference has %2</source>
        <translation>%1, wo das Original %2 hat</translation>
    </message>
    <message>
        <source>the reference has %1 %2 times and the translation %3 times</source>
        <translation>Das Original enthält %1 %2-mal und die Übersetzung %3-mal</translation>
    </message>
    <message>
        <source>the reference has %1 once and the translation %2 times</source>
        <translation>Das Original enthält %1 einmal und die Übersetzung %2-mal</translation>
    </message>
    <message>
        <source>the reference has %1 %2 times and the translation once</source>
        <translation>Das Original enthält %1 %2-mal und die Übersetzung einmal</translation>
    </message>
    <message>
        <source>the reference has %1 line break (%2) and the translation %3</source>
        <translation>Das Original hat %1 Zeilenumbruch (%2) und die Übersetzung %3</translation>
    </message>
    <message>
        <source>the reference has %1 line breaks (%2) and the translation %3</source>
        <translation>Das Original hat %1 Zeilenumbrüche (%2) und die Übersetzung %3</translation>
    </message>
    <message>
        <source>the reference has %1 line break (%2 or %3) and the translation %4</source>
        <translation>Das Original hat %1 Zeilenumbruch (%2 oder %3) und die Übersetzung %4</translation>
    </message>
    <message>
        <source>the reference has %1 line breaks (%2 or %3) and the translation %4</source>
        <translation>Das Original hat %1 Zeilenumbrüche (%2 oder %3) und die Übersetzung %4</translation>
    </message>
    <message>
        <source>no access key (&amp;) where the reference has 1</source>
        <translation>Keine Zugriffstaste (&amp;), wo das Original eine hat</translation>
    </message>
    <message>
        <source>%1 access keys (&amp;) where the reference has 1</source>
        <translation>%1 Zugriffstasten (&amp;), wo das Original eine hat</translation>
    </message>
    <message>
        <source>blanks at the start and at the end differ</source>
        <translation>Leerzeichen am Anfang und am Ende unterscheiden sich</translation>
    </message>
    <message>
        <source>blanks at the start differ</source>
        <translation>Leerzeichen am Anfang unterscheiden sich</translation>
    </message>
    <message>
        <source>blanks at the end differ</source>
        <translation>Leerzeichen am Ende unterscheiden sich</translation>
    </message>
    <message>
        <source>the translation ends with &apos;%1&apos; where the reference has no end punctuation</source>
        <translation>Die Übersetzung endet mit „%1“, wo das Original kein Satzzeichen am Ende hat</translation>
    </message>
    <message>
        <source>the translation has no end punctuation where the reference ends with &apos;%1&apos;</source>
        <translation>Die Übersetzung hat kein Satzzeichen am Ende, wo das Original mit „%1“ endet</translation>
    </message>
    <message>
        <source>the reference ends with &apos;%1&apos; and the translation with &apos;%2&apos;</source>
        <translation>Das Original endet mit „%1“ und die Übersetzung mit „%2“</translation>
    </message>
    <message>
        <source>the translation is empty</source>
        <translation>Die Übersetzung ist leer</translation>
    </message>
    <message>
        <source>also translated as &quot;%1&quot; in %2</source>
        <translation>Auch als „%1“ übersetzt in %2</translation>
    </message>
    <message>
        <source>the reference text changed; it was &quot;%1&quot;</source>
        <translation>Der Originaltext hat sich geändert; er lautete „%1“</translation>
    </message>
    <message>
        <source>LanguageID &quot;%1&quot; is not $ and hexadecimal digits, or 0</source>
        <translation>LanguageID „%1“ ist weder $ mit Hexadezimalziffern noch 0</translation>
    </message>
    <message>
        <source>LanguageCodePage is missing in a file of characters beyond ASCII</source>
        <translation>LanguageCodePage fehlt in einer Datei mit Zeichen jenseits von ASCII</translation>
    </message>
    <message>
        <source>LanguageCodePage &quot;%1&quot; is no number</source>
        <translation>LanguageCodePage „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>LanguageCodePage is 0 in a file of characters beyond ASCII</source>
        <translation>LanguageCodePage ist 0 in einer Datei mit Zeichen jenseits von ASCII</translation>
    </message>
    <message>
        <source>the texts do not convert into code page %1</source>
        <translation>Die Texte lassen sich nicht in die Codepage %1 umwandeln</translation>
    </message>
    <message>
        <source>the Charset header says %1 but the texts are not UTF-8</source>
        <translation>Der Charset-Header gibt %1 an, aber die Texte sind nicht UTF-8</translation>
    </message>
    <message>
        <source>the Charset header says %1 but the texts are UTF-8</source>
        <translation>Der Charset-Header gibt %1 an, aber die Texte sind UTF-8</translation>
    </message>
    <message>
        <source>the text came from the translation memory and is not reviewed yet</source>
        <translation>der Text stammt aus dem Übersetzungsspeicher und ist noch nicht geprüft</translation>
    </message>
    <message>
        <source>the text is a machine translation and is not reviewed yet</source>
        <translation>der Text ist eine maschinelle Übersetzung und noch nicht geprüft</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary</source>
        <translation>%1 steht nicht im Wörterbuch</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary</source>
        <translation>%1 stehen nicht im Wörterbuch</translation>
    </message>
    <message>
        <source>the glossary translates %1 as %2</source>
        <translation>das Glossar übersetzt %1 mit %2</translation>
    </message>
    <message>
        <source>the glossary translates %1 as one of %2</source>
        <translation>das Glossar übersetzt %1 mit einem von %2</translation>
    </message>
    <message>
        <source>the glossary keeps %1 untranslated</source>
        <translation>das Glossar lässt %1 unübersetzt</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Opera language files (*.lng)</source>
        <translation>Opera-Sprachdateien (*.lng)</translation>
    </message>
    <message>
        <source>Inno Setup language fiiles (*.isl)</source>
        <translation>Inno-Setup-Sprachdateien (*.isl)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Glossator</source>
        <translation>Glossator</translation>
    </message>
    <message>
        <source>PO files (*.po)</source>
        <translation>PO-Dateien (*.po)</translation>
    </message>
    <message>
        <source>XLIFF 2.0 files (*.xlf *.xliff)</source>
        <translation>XLIFF-2.0-Dateien (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Translation memory</source>
        <translation>Übersetzungsspeicher</translation>
    </message>
    <message>
        <source>Translation memories (*.sqlite)</source>
        <translation>Übersetzungsspeicher (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>EncodingLabel</name>
    <message>
        <source>The Charset line says &quot;%1&quot;.</source>
        <translation>Die Charset-Zeile gibt &quot;%1&quot; an.</translation>
    </message>
    <message>
        <source>The reference begins with a byte-order mark, which its translation takes.</source>
        <translation>Die Originaldatei beginnt mit einer Byte-Order-Markierung, die ihre Übersetzung übernimmt.</translation>
    </message>
    <message>
        <source>The reference has no byte-order mark, and its translation follows it.</source>
        <translation>Die Originaldatei hat keine Byte-Order-Markierung, und ihre Übersetzung folgt ihr darin.</translation>
    </message>
    <message>
        <source>The translation is saved in the reference&apos;s encoding.</source>
        <translation>Die Übersetzung wird in der Kodierung der Originaldatei gespeichert.</translation>
    </message>
    <message>
        <source>The encoding the translation is saved in</source>
        <translation>Die Kodierung, in der die Übersetzung gespeichert wird</translation>
    </message>
    <message>
        <source>The encoding of the translation&apos;s file, which a save keeps</source>
        <translation>Die Kodierung der Übersetzungsdatei, die beim Speichern erhalten bleibt</translation>
    </message>
    <message>
        <source>%1, saved as %2</source>
        <translation>%1, gespeichert als %2</translation>
    </message>
    <message>
        <source>The translation&apos;s file is in %1; a save writes %2.</source>
        <translation>Die Übersetzungsdatei ist in %1; beim Speichern wird %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: cannot keep the file&apos;s group</source>
        <translation>Die Datei %1 kann nicht erstellt werden: Ihre Gruppe kann nicht beibehalten werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: cannot keep the file&apos;s permissions</source>
        <translation>Die Datei %1 kann nicht erstellt werden: Ihre Zugriffsrechte können nicht beibehalten werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: the folder cannot be written (a save writes a new file beside the old one, then renames it). Make the folder writable and save again.</source>
        <translation>Die Datei %1 kann nicht erstellt werden: In den Ordner kann nicht geschrieben werden (beim Speichern wird eine neue Datei neben die alte geschrieben und dann umbenannt). Machen Sie den Ordner beschreibbar und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Cannot lock file %1</source>
        <translation>Die Datei %1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>File %1 is too large to open: it takes about %2 MB of memory and only %3 MB are available</source>
        <translation>Die Datei %1 ist zu groß zum Öffnen: Sie braucht etwa %2 MB Speicher, verfügbar sind nur %3 MB</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it is not a folder</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Er ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it is no absolute path</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Er ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot use folder %1: it belongs to another user</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Cannot use folder %1: others may write in it</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Andere dürfen in ihn schreiben</translation>
    </message>
    <message>
        <source>Cannot use folder %1: others may replace it (%2)</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Andere dürfen ihn ersetzen (%2)</translation>
    </message>
    <message>
        <source>The text has more than %1 lines</source>
        <translation>Der Text hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>%1 is the reference file: a translation saved there would overwrite the reference. Choose another file for the translation.</source>
        <translation>%1 ist die Referenzdatei: Eine dort gespeicherte Übersetzung würde die Referenz überschreiben. Wählen Sie eine andere Datei für die Übersetzung.</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds a line break, which would split its line</source>
        <translation>Die Meldung %1 kann nicht gespeichert werden: Sie enthält einen Zeilenumbruch, der ihre Zeile teilen würde</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Change the text.</source>
        <translation>Die Meldung %1 kann nicht gespeichert werden: Sie enthält Zeichen, die der Zeichensatz der Datei (%2) nicht darstellen kann: %3. Ändern Sie den Text.</translation>
    </message>
    <message>
        <source>Cannot save message %1: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Die Meldung %1 kann nicht gespeichert werden: Sie enthält Zeichen, die der Zeichensatz der Datei (%2) nicht darstellen kann: %3. Setzen Sie den Zeichensatz auf utf-8 oder ändern Sie den Text.</translation>
    </message>
    <message>
        <source>Cannot save the Language Code: it holds a line break, which would split its line</source>
        <translation>Der Sprachcode kann nicht gespeichert werden: Er enthält einen Zeilenumbruch, der seine Zeile teilen würde</translation>
    </message>
    <message>
        <source>Cannot save the Language Code: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Der Sprachcode kann nicht gespeichert werden: Er enthält Zeichen, die der Zeichensatz der Datei (%2) nicht darstellen kann: %3. Setzen Sie den Zeichensatz auf utf-8 oder ändern Sie den Text.</translation>
    </message>
    <message>
        <source>Cannot save the Language Name: it holds a line break, which would split its line</source>
        <translation>Der Sprachname kann nicht gespeichert werden: Er enthält einen Zeilenumbruch, der seine Zeile teilen würde</translation>
    </message>
    <message>
        <source>Cannot save the Language Name: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Der Sprachname kann nicht gespeichert werden: Er enthält Zeichen, die der Zeichensatz der Datei (%2) nicht darstellen kann: %3. Setzen Sie den Zeichensatz auf utf-8 oder ändern Sie den Text.</translation>
    </message>
    <message>
        <source>Cannot save the Charset: it holds a line break, which would split its line</source>
        <translation>Der Zeichensatz kann nicht gespeichert werden: Er enthält einen Zeilenumbruch, der seine Zeile teilen würde</translation>
    </message>
    <message>
        <source>Cannot save the Charset: it holds characters that the file&apos;s character set (%2) cannot hold: %3. Set the charset to utf-8 or change the text.</source>
        <translation>Der Zeichensatz kann nicht gespeichert werden: Er enthält Zeichen, die der Zeichensatz der Datei (%2) nicht darstellen kann: %3. Setzen Sie den Zeichensatz auf utf-8 oder ändern Sie den Text.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Several files in %1 have a name shown as &quot;%2&quot;; give the file on the command line</source>
        <translation>Mehrere Dateien in %1 haben einen Namen, der als „%2“ angezeigt wird; geben Sie die Datei auf der Befehlszeile an</translation>
    </message>
</context>
<context>
    <name>LossWarnings</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 with numeric keys</source>
        <translation>%1 mit numerischen Schlüsseln</translation>
    </message>
    <message>
        <source>%1 with alpha keys</source>
        <translation>%1 mit alphabetischen Schlüsseln</translation>
    </message>
    <message>
        <source>with the other Identifier, or under %1 or %2</source>
        <translation>mit dem anderen Bezeichner oder mit dem Filter %1 oder %2</translation>
    </message>
    <message>
        <source>under %1 or %2</source>
        <translation>mit dem Filter %1 oder %2</translation>
    </message>
    <message>
        <source>%1 holds no message of the kind %2.

A translation opened against it would show all of its messages as deleted, and would not be marked unsaved because of that. Open the original file %3, or choose another one.</source>
        <translation>%1 enthält keine Meldung der Art %2.

Eine damit geöffnete Übersetzung würde alle ihre Meldungen als gelöscht zeigen, ohne deshalb als ungespeichert markiert zu werden. Öffnen Sie die Originaldatei %3 oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Saving would replace %1, which holds %2 messages now, with a file of %3 messages.

Save anyway?</source>
        <translation>Beim Speichern würde %1, das jetzt %2 Meldungen enthält, durch eine Datei mit %3 Meldungen ersetzt.

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 ends in a NUL byte, where its reading stopped. A save would drop it.</source>
        <translation>%1 endet mit einem NUL-Byte, an dem das Lesen anhielt. Beim Speichern ginge es verloren.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, where its reading stopped: the line after it is not shown, and a save would drop it.</source>
        <translation>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: Die Zeile danach wird nicht angezeigt, und beim Speichern ginge sie verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds a NUL byte, where its reading stopped: the %Ln lines after it are not shown, and a save would drop them.</source>
        <translation>
            <numerusform>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: %Ln Zeile danach wird nicht angezeigt, und beim Speichern ginge sie verloren.</numerusform>
            <numerusform>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: Die %Ln Zeilen danach werden nicht angezeigt, und beim Speichern gingen sie verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ends in a NUL byte, which a save would drop.

Save anyway?</source>
        <translation>%1 endet mit einem NUL-Byte, das beim Speichern verloren ginge.

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, where its reading stopped: a save would drop the line after it.

Save anyway?</source>
        <translation>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: Beim Speichern ginge die Zeile danach verloren.

Trotzdem speichern?</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds a NUL byte, where its reading stopped: a save would drop the %Ln lines after it.

Save anyway?</source>
        <translation>
            <numerusform>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: Beim Speichern ginge %Ln Zeile danach verloren.

Trotzdem speichern?</numerusform>
            <numerusform>%1 enthält ein NUL-Byte, an dem das Lesen anhielt: Beim Speichern gingen die %Ln Zeilen danach verloren.

Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Save anyway and replace those changes?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Trotzdem speichern und diese Änderungen ersetzen?</translation>
    </message>
</context>
<context>
    <name>MarkSigns</name>
    <message>
        <source>The version of the original file the translation was made from: texts changed since are marked</source>
        <translation>Die Version der Originaldatei, aus der die Übersetzung entstand: Seitdem geänderte Texte werden markiert</translation>
    </message>
    <message>
        <source>Source changed: messages whose original text changed since the previous file, not yet reviewed</source>
        <translation>Original geändert: Meldungen, deren Originaltext sich gegenüber der vorherigen Datei geändert hat, noch nicht geprüft</translation>
    </message>
    <message>
        <source>The original text changed since the previous file</source>
        <translation>Der Originaltext hat sich gegenüber der vorherigen Datei geändert</translation>
    </message>
    <message>
        <source>From memory: Enter reviews it</source>
        <translation>Aus dem Speicher: Eingabetaste markiert es als geprüft</translation>
    </message>
    <message>
        <source>Machine translated: Enter reviews it</source>
        <translation>Maschinell übersetzt: Eingabetaste markiert es als geprüft</translation>
    </message>
    <message>
        <source>The text came from the translation memory, not reviewed yet</source>
        <translation>Der Text stammt aus dem Übersetzungsspeicher, noch nicht geprüft</translation>
    </message>
    <message>
        <source>The text is a machine translation, not reviewed yet</source>
        <translation>Der Text ist eine maschinelle Übersetzung, noch nicht geprüft</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The unsaved changes kept for %1 cannot be read (%2); they were set aside as %3.</source>
        <translation>Die für %1 aufbewahrten ungespeicherten Änderungen können nicht gelesen werden (%2); sie wurden als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>Glossator was closed without saving %Ln change to %1 (at %2). Recover it?</source>
        <translation>
            <numerusform>Glossator wurde geschlossen, ohne %Ln Änderung an %1 zu speichern (%2). Wiederherstellen?</numerusform>
            <numerusform>Glossator wurde geschlossen, ohne %Ln Änderungen an %1 zu speichern (%2). Wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glossator was closed without saving %Ln changes to %1 (at %2). Recover them?</source>
        <translation>
            <numerusform>Glossator wurde geschlossen, ohne %Ln Änderung an %1 zu speichern (%2). Wiederherstellen?</numerusform>
            <numerusform>Glossator wurde geschlossen, ohne %Ln Änderungen an %1 zu speichern (%2). Wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has its key. It cannot be kept (%1).</source>
        <translation>
            <numerusform>%Ln der wiederhergestellten Änderungen ließ sich nicht zuordnen: Die Originaldatei enthält ihren Schlüssel nicht mehr. Sie kann nicht aufbewahrt werden (%1).</numerusform>
            <numerusform>%Ln der wiederhergestellten Änderungen ließen sich nicht zuordnen: Die Originaldatei enthält ihre Schlüssel nicht mehr. Sie können nicht aufbewahrt werden (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has their keys. They cannot be kept (%1).</source>
        <translation>
            <numerusform>%Ln der wiederhergestellten Änderungen ließ sich nicht zuordnen: Die Originaldatei enthält ihren Schlüssel nicht mehr. Sie kann nicht aufbewahrt werden (%1).</numerusform>
            <numerusform>%Ln der wiederhergestellten Änderungen ließen sich nicht zuordnen: Die Originaldatei enthält ihre Schlüssel nicht mehr. Sie können nicht aufbewahrt werden (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has its key. It was kept in %1.</source>
        <translation>
            <numerusform>%Ln der wiederhergestellten Änderungen ließ sich nicht zuordnen: Die Originaldatei enthält ihren Schlüssel nicht mehr. Sie wurde in %1 aufbewahrt.</numerusform>
            <numerusform>%Ln der wiederhergestellten Änderungen ließen sich nicht zuordnen: Die Originaldatei enthält ihre Schlüssel nicht mehr. Sie wurden in %1 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the recovered changes could not be placed: the reference no longer has their keys. They were kept in %1.</source>
        <translation>
            <numerusform>%Ln der wiederhergestellten Änderungen ließ sich nicht zuordnen: Die Originaldatei enthält ihren Schlüssel nicht mehr. Sie wurde in %1 aufbewahrt.</numerusform>
            <numerusform>%Ln der wiederhergestellten Änderungen ließen sich nicht zuordnen: Die Originaldatei enthält ihre Schlüssel nicht mehr. Sie wurden in %1 aufbewahrt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TCommentLabel</name>
    <message>
        <source>The original file&apos;s comment above this message</source>
        <translation>Der Kommentar der Originaldatei über dieser Meldung</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TConcordanceDialog</name>
    <message>
        <source>Concordance</source>
        <translation>Konkordanz</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Sprache %1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TFRM_Glossator</name>
    <message numerus="yes">
        <source>%Ln message added from the reference</source>
        <translation>
            <numerusform>%Ln Meldung aus der Referenz hinzugefügt</numerusform>
            <numerusform>%Ln Meldungen aus der Referenz hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages added from the reference</source>
        <translation>
            <numerusform>%Ln Meldung aus der Referenz hinzugefügt</numerusform>
            <numerusform>%Ln Meldungen aus der Referenz hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln removed</source>
        <translation>
            <numerusform>%1, %Ln entfernt</numerusform>
            <numerusform>%1, %Ln entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message removed</source>
        <translation>
            <numerusform>%Ln Meldung entfernt</numerusform>
            <numerusform>%Ln Meldungen entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages removed</source>
        <translation>
            <numerusform>%Ln Meldung entfernt</numerusform>
            <numerusform>%Ln Meldungen entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: save to write them</source>
        <translation>%1: zum Schreiben speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtered msg</source>
        <translation>Gefilterte Meld.</translation>
    </message>
    <message>
        <source> Identifier </source>
        <translation> Bezeichner </translation>
    </message>
    <message>
        <source>N&amp;umeric</source>
        <translation>&amp;Numerisch</translation>
    </message>
    <message>
        <source>&amp;Alpha</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>Check &amp;dup</source>
        <translation>&amp;Duplikate prüfen</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Originaldatei</translation>
    </message>
    <message>
        <source>Custom file</source>
        <translation>Benutzerdatei</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>The file&apos;s findings</source>
        <translation>Die Befunde der Datei</translation>
    </message>
    <message>
        <source>The reference has the extension .lng but is no Opera language file: read as one, every value would lose its first and last character. Both files are read under &quot;All files&quot;.</source>
        <translation>Die Originaldatei hat die Endung .lng, ist aber keine Opera-Sprachdatei: Als solche gelesen, verlöre jeder Wert sein erstes und letztes Zeichen. Beide Dateien werden mit dem Filter „Alle Dateien“ gelesen.</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Sprachcode</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Sprachname</translation>
    </message>
    <message>
        <source>Charset</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Total msg</source>
        <translation>Meld. gesamt</translation>
    </message>
    <message>
        <source>Deleted msg</source>
        <translation>Gelöschte Meld.</translation>
    </message>
    <message>
        <source>Inserted msg</source>
        <translation>Eingefügte Meld.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Messages with findings not accepted, and the file&apos;s own findings as one</source>
        <translation>Meldungen mit nicht akzeptierten Befunden; die Befunde der Datei zählen als eine</translation>
    </message>
    <message>
        <source>Original changed: Enter reviews it</source>
        <translation>Original geändert: Eingabetaste markiert es als geprüft</translation>
    </message>
    <message>
        <source>The original text differs from the previous file&apos;s; the original memo shows how</source>
        <translation>Der Originaltext weicht von dem der vorherigen Datei ab; das Originalfeld zeigt, wie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>These findings are intended: keep them silent until either text changes (Ctrl+Shift+A)</source>
        <translation>Diese Befunde sind beabsichtigt: Sie schweigen, bis sich einer der beiden Texte ändert (Strg+Umschalt+A)</translation>
    </message>
    <message>
        <source>Open the original file; the arrow lists the pairs opened last</source>
        <translation>Originaldatei öffnen; der Pfeil zeigt die zuletzt geöffneten Paare</translation>
    </message>
    <message>
        <source>Open the custom file; the arrow lists the pairs opened last</source>
        <translation>Benutzerdatei öffnen; der Pfeil zeigt die zuletzt geöffneten Paare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Open the previous version of the original file, to see which texts changed; the arrow clears it</source>
        <translation>Vorherige Version der Originaldatei öffnen, um zu sehen, welche Texte sich geändert haben; der Pfeil entfernt sie</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)</source>
        <translation>%1 - %2 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Do you want to save the current language file?</source>
        <translation>Möchten Sie die aktuelle Sprachdatei speichern?</translation>
    </message>
    <message>
        <source>%1 is open in another Glossator window. Open it read-only?</source>
        <translation>%1 ist in einem anderen Glossator-Fenster geöffnet. Schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>%1 does not look like an Opera language file: read as one, every value would lose its first and last character.

Open it under &quot;All files&quot; instead?</source>
        <translation>%1 sieht nicht wie eine Opera-Sprachdatei aus: Als solche gelesen, verlöre jeder Wert sein erstes und letztes Zeichen.

Stattdessen mit dem Filter „Alle Dateien“ öffnen?</translation>
    </message>
    <message>
        <source>Read as &quot;All files&quot;</source>
        <translation>Gelesen als „Alle Dateien“</translation>
    </message>
    <message>
        <source>Key %1 not found</source>
        <translation>Schlüssel %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Suchtext nicht gefunden</translation>
    </message>
    <message>
        <source>No match found in current row!</source>
        <translation>Keine Übereinstimmung in der aktuellen Zeile gefunden!</translation>
    </message>
    <message>
        <source>No match found!</source>
        <translation>Keine Übereinstimmung gefunden!</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Accept findings</source>
        <translation>Befunde akzeptieren</translation>
    </message>
    <message numerus="yes">
        <source>%Ln key only in the previous file: %1</source>
        <translation>
            <numerusform>%Ln Schlüssel nur in der vorherigen Datei: %1</numerusform>
            <numerusform>%Ln Schlüssel nur in der vorherigen Datei: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln keys only in the previous file: %1</source>
        <translation>
            <numerusform>%Ln Schlüssel nur in der vorherigen Datei: %1</numerusform>
            <numerusform>%Ln Schlüssel nur in der vorherigen Datei: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The translation is saved, but what was accepted and reviewed could not be kept in %1:
%2</source>
        <translation>Die Übersetzung ist gespeichert, aber was akzeptiert und geprüft wurde, konnte nicht in %1 aufbewahrt werden:
%2</translation>
    </message>
    <message>
        <source>Findings and changes it could not restore show again.</source>
        <translation>Befunde und Änderungen, die sie nicht wiederherstellen konnte, werden wieder angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>Replace All (%Ln message)</source>
        <translation>
            <numerusform>Alle ersetzen (%Ln Meldung)</numerusform>
            <numerusform>Alle ersetzen (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All (%Ln messages)</source>
        <translation>
            <numerusform>Alle ersetzen (%Ln Meldung)</numerusform>
            <numerusform>Alle ersetzen (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recovery (%Ln message)</source>
        <translation>
            <numerusform>Wiederherstellung (%Ln Meldung)</numerusform>
            <numerusform>Wiederherstellung (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recovery (%Ln messages)</source>
        <translation>
            <numerusform>Wiederherstellung (%Ln Meldung)</numerusform>
            <numerusform>Wiederherstellung (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>ignoring &quot;%1&quot; in this file</source>
        <translation>„%1“ in dieser Datei ignorieren</translation>
    </message>
    <message>
        <source>The translation memory cannot be used; the editor works on without it.

%1</source>
        <translation>Der Übersetzungsspeicher kann nicht verwendet werden; der Editor arbeitet ohne ihn weiter.

%1</translation>
    </message>
    <message>
        <source>The translation&apos;s language cannot be told from its files, so the translation memory has nothing for it.</source>
        <translation>Die Sprache der Übersetzung ist aus ihren Dateien nicht zu erkennen, daher hat der Übersetzungsspeicher nichts für sie.</translation>
    </message>
    <message>
        <source>Fill from memory</source>
        <translation>Aus dem Speicher füllen</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Write the translation to a PO or XLIFF file for a translation platform</source>
        <translation>Schreibt die Übersetzung in eine PO- oder XLIFF-Datei für eine Übersetzungsplattform</translation>
    </message>
    <message>
        <source>Take the translations of a PO or XLIFF file from a translation platform; Undo takes them back</source>
        <translation>Übernimmt die Übersetzungen aus der PO- oder XLIFF-Datei einer Übersetzungsplattform; Rückgängig nimmt sie zurück</translation>
    </message>
    <message numerus="yes">
        <source>import (%Ln message)</source>
        <translation>
            <numerusform>Import (%Ln Meldung)</numerusform>
            <numerusform>Import (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import (%Ln messages)</source>
        <translation>
            <numerusform>Import (%Ln Meldung)</numerusform>
            <numerusform>Import (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message imported from %1.</source>
        <translation>
            <numerusform>%Ln Meldung aus %1 importiert.</numerusform>
            <numerusform>%Ln Meldungen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages imported from %1.</source>
        <translation>
            <numerusform>%Ln Meldung aus %1 importiert.</numerusform>
            <numerusform>%Ln Meldungen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln key the original file lacks was skipped: %1</source>
        <translation>
            <numerusform>%Ln Schlüssel, den die Originaldatei nicht hat, wurde übersprungen: %1</numerusform>
            <numerusform>%Ln Schlüssel, die die Originaldatei nicht hat, wurden übersprungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln keys the original file lacks were skipped: %1</source>
        <translation>
            <numerusform>%Ln Schlüssel, den die Originaldatei nicht hat, wurde übersprungen: %1</numerusform>
            <numerusform>%Ln Schlüssel, die die Originaldatei nicht hat, wurden übersprungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln source text differs from the original file&apos;s; its translation was imported: %1</source>
        <translation>
            <numerusform>%Ln Ausgangstext weicht von dem der Originaldatei ab; seine Übersetzung wurde importiert: %1</numerusform>
            <numerusform>%Ln Ausgangstexte weichen von denen der Originaldatei ab; ihre Übersetzungen wurden importiert: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln source texts differ from the original file&apos;s; their translations were imported: %1</source>
        <translation>
            <numerusform>%Ln Ausgangstext weicht von dem der Originaldatei ab; seine Übersetzung wurde importiert: %1</numerusform>
            <numerusform>%Ln Ausgangstexte weichen von denen der Originaldatei ab; ihre Übersetzungen wurden importiert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The machine translation does not work; the editor works on without it.

%1</source>
        <translation>Die maschinelle Übersetzung funktioniert nicht; der Editor arbeitet ohne sie weiter.

%1</translation>
    </message>
    <message>
        <source>No machine translation from %1 into %2 is installed. Apertium&apos;s packages give the pairs: apertium-eng-spa translates English into Spanish, for example.</source>
        <translation>Es ist keine maschinelle Übersetzung von %1 nach %2 installiert. Die Sprachpaare kommen aus den Paketen von Apertium: apertium-eng-spa zum Beispiel übersetzt Englisch ins Spanische.</translation>
    </message>
    <message numerus="yes">
        <source>Pre-translating %Ln New messages…</source>
        <translation>
            <numerusform>%Ln neue Meldung wird vorübersetzt…</numerusform>
            <numerusform>%Ln neue Meldungen werden vorübersetzt…</numerusform>
        </translation>
    </message>
    <message>
        <source>Pre-translating: %1 of %2 messages…</source>
        <translation>Vorübersetzung: %1 von %2 Meldungen…</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Sprache der Übersetzung</translation>
    </message>
    <message>
        <source>The language of %1, for the machine translation (a language tag such as es or pt-BR):</source>
        <translation>Die Sprache von %1, für die maschinelle Übersetzung (ein Sprachcode wie es oder pt-BR):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag.</source>
        <translation>&quot;%1&quot; ist kein Sprachcode.</translation>
    </message>
    <message numerus="yes">
        <source>pre-translation (%Ln message)</source>
        <translation>
            <numerusform>Vorübersetzung (%Ln Meldung)</numerusform>
            <numerusform>Vorübersetzung (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pre-translation (%Ln messages)</source>
        <translation>
            <numerusform>Vorübersetzung (%Ln Meldung)</numerusform>
            <numerusform>Vorübersetzung (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fill from memory (%Ln message)</source>
        <translation>
            <numerusform>Füllen aus dem Speicher (%Ln Meldung)</numerusform>
            <numerusform>Füllen aus dem Speicher (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fill from memory (%Ln messages)</source>
        <translation>
            <numerusform>Füllen aus dem Speicher (%Ln Meldung)</numerusform>
            <numerusform>Füllen aus dem Speicher (%Ln Meldungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pre-translate New messages</source>
        <translation>Neue Meldungen vorübersetzen</translation>
    </message>
    <message>
        <source>Translation language...</source>
        <translation>Sprache der Übersetzung...</translation>
    </message>
    <message>
        <source>Translation memory file...</source>
        <translation>Datei des Übersetzungsspeichers...</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TFilterComboBox</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation>Original geändert</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGlossaryEditor</name>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Do not translate</source>
        <translation>Nicht übersetzen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>The translation&apos;s language cannot be told: there is no glossary for it.</source>
        <translation>Die Sprache der Übersetzung ist nicht bekannt: Es gibt kein Glossar für sie.</translation>
    </message>
    <message>
        <source>The glossary for %1</source>
        <translation>Das Glossar für %1</translation>
    </message>
    <message>
        <source>Delete %1 from the glossary?</source>
        <translation>%1 aus dem Glossar löschen?</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGlossaryTermDialog</name>
    <message>
        <source>Add to glossary</source>
        <translation>Zum Glossar hinzufügen</translation>
    </message>
    <message>
        <source>Several forms separated by ;</source>
        <translation>Mehrere Formen durch ; getrennt</translation>
    </message>
    <message>
        <source>&amp;Do not translate</source>
        <translation>&amp;Nicht übersetzen</translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation>&amp;Begriff:</translation>
    </message>
    <message>
        <source>T&amp;ranslation:</source>
        <translation>Ü&amp;bersetzung:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Anmerkung:</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TGoToKeyDialog</name>
    <message>
        <source>Go to key</source>
        <translation>Gehe zu Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Schlüssel:</translation>
    </message>
</context>
<context>
    <name>glossator::ui::THelperTexts</name>
    <message>
        <source>%1 (Ctrl+Alt+%2)</source>
        <translation>%1 (Strg+Alt+%2)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>wird gelesen…</translation>
    </message>
    <message>
        <source>not translated</source>
        <translation>nicht übersetzt</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TJournalScheduler</name>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1</source>
        <translation>Ungespeicherte Änderungen können nicht für die Wiederherstellung aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in.</source>
        <translation>es gibt keinen persönlichen Ordner, in dem sie aufbewahrt werden könnten.</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TLanguagesDock</name>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>The translations in this folder: Enter or a double-click opens one; a tick shows its texts under the original as a helper language</source>
        <translation>Die Übersetzungen in diesem Ordner: Eingabe oder ein Doppelklick öffnet eine; ein Häkchen zeigt ihre Texte als Hilfssprache unter dem Original</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 messages done</source>
        <translation>%1 von %2 Meldungen übersetzt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message with findings</source>
        <translation>
            <numerusform>%Ln Meldung mit Befunden</numerusform>
            <numerusform>%Ln Meldungen mit Befunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages with findings</source>
        <translation>
            <numerusform>%Ln Meldung mit Befunden</numerusform>
            <numerusform>%Ln Meldungen mit Befunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glossator::ui::TRecentPairsMenu</name>
    <message>
        <source>No pairs opened yet</source>
        <translation>Noch keine Paare geöffnet</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort suchen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TSuggestionsPanel</name>
    <message>
        <source>Suggestions from the translation memory: none</source>
        <translation>Vorschläge aus dem Übersetzungsspeicher: keine</translation>
    </message>
    <message>
        <source>Suggestions from the translation memory:</source>
        <translation>Vorschläge aus dem Übersetzungsspeicher:</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossar...</translation>
    </message>
    <message>
        <source>Unknown words: %1</source>
        <translation>Unbekannte Wörter: %1</translation>
    </message>
    <message>
        <source>Machine translation (%1)</source>
        <translation>Maschinelle Übersetzung (%1)</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TSummaryWorker</name>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Nicht genug Speicher, um die Datei zu lesen</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TTranslationMemo</name>
    <message>
        <source>Before: </source>
        <translation>Vorher: </translation>
    </message>
    <message>
        <source>This message is %L1 characters long: only its start is shown, and it cannot be edited here. Saving keeps it whole.</source>
        <translation>Diese Meldung ist %L1 Zeichen lang: Nur ihr Anfang wird gezeigt, und sie kann hier nicht bearbeitet werden. Beim Speichern bleibt sie vollständig erhalten.</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TWindowGlossary</name>
    <message>
        <source>%1: not to be translated</source>
        <translation>%1: wird nicht übersetzt</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Add to glossary...</source>
        <translation>Zum Glossar hinzufügen...</translation>
    </message>
    <message>
        <source>Glossary...</source>
        <translation>Glossar...</translation>
    </message>
</context>
<context>
    <name>glossator::ui::TWindowSpelling</name>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>no spelling dictionary: install %1</source>
        <translation>kein Rechtschreibwörterbuch: %1 installieren</translation>
    </message>
    <message>
        <source>loading the dictionary %1…</source>
        <translation>Wörterbuch %1 wird geladen…</translation>
    </message>
    <message>
        <source>The translation&apos;s language</source>
        <translation>Die Sprache der Übersetzung</translation>
    </message>
    <message>
        <source>checking spelling…</source>
        <translation>Rechtschreibung wird geprüft…</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore in this file</source>
        <translation>In dieser Datei ignorieren</translation>
    </message>
    <message>
        <source>Check the spelling of every done and modified message (F7)</source>
        <translation>Die Rechtschreibung aller erledigten und bearbeiteten Meldungen prüfen (F7)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Rechtschreibwörterbuch</translation>
    </message>
</context>
</TS>
