<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Abbreviations</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not the Emmet library</source>
        <translation>%1 ist nicht die Emmet-Bibliothek</translation>
    </message>
    <message>
        <source>Abbreviations cannot be expanded: the Emmet library cannot be loaded (%1)</source>
        <translation>Abkürzungen können nicht erweitert werden: Die Emmet-Bibliothek kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>No abbreviation before the caret</source>
        <translation>Keine Abkürzung vor der Schreibmarke</translation>
    </message>
    <message>
        <source>Not an abbreviation: %1</source>
        <translation>Keine Abkürzung: %1</translation>
    </message>
</context>
<context>
    <name>ChildWeb</name>
    <message>
        <source>Save as UTF-8</source>
        <translation>Als UTF-8 speichern</translation>
    </message>
    <message>
        <source>Write character references</source>
        <translation>Zeichenreferenzen schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>. The first is %1.</source>
        <translation>. Das erste Zeichen ist %1.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Textbox</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Passwordbox</source>
        <translation>Passwortfeld</translation>
    </message>
    <message>
        <source>Radiobutton</source>
        <translation>Optionsfeld</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Textarea</source>
        <translation>Textbereich</translation>
    </message>
    <message>
        <source>Listbox</source>
        <translation>Listenfeld</translation>
    </message>
    <message>
        <source>Submit button</source>
        <translation>Absenden-Schaltfläche</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Zurücksetzen-Schaltfläche</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Capital letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Normal letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Roman numbers (caps)</source>
        <translation>Römische Zahlen (groß)</translation>
    </message>
    <message>
        <source>Roman numbers (norm)</source>
        <translation>Römische Zahlen (klein)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Save the page first: the folder that holds it is the site that is published.</source>
        <translation>Speichern Sie die Seite zuerst: Der Ordner, in dem sie liegt, ist die Website, die veröffentlicht wird.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New web</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Create a new web</source>
        <translation>Eine neue Seite anlegen</translation>
    </message>
    <message>
        <source>New from template...</source>
        <translation>Neu aus Vorlage...</translation>
    </message>
    <message>
        <source>Create a new web from a built-in page or one of your templates</source>
        <translation>Eine neue Seite aus einer eingebauten Seite oder einer Ihrer Vorlagen anlegen</translation>
    </message>
    <message>
        <source>Open web</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Open an excisting web</source>
        <translation>Eine vorhandene Seite öffnen</translation>
    </message>
    <message>
        <source>Close web</source>
        <translation>Seite schließen</translation>
    </message>
    <message>
        <source>Close the active web</source>
        <translation>Die aktive Seite schließen</translation>
    </message>
    <message>
        <source>Save web</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>Quicksave the active web</source>
        <translation>Die aktive Seite schnell speichern</translation>
    </message>
    <message>
        <source>Save web as</source>
        <translation>Seite speichern unter</translation>
    </message>
    <message>
        <source>Save your web as</source>
        <translation>Ihre Seite unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Keep the active web as a template for new webs</source>
        <translation>Die aktive Seite als Vorlage für neue Seiten aufbewahren</translation>
    </message>
    <message>
        <source>Print web</source>
        <translation>Seite drucken</translation>
    </message>
    <message>
        <source>Print your web</source>
        <translation>Ihre Seite drucken</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Show printer setup dialog</source>
        <translation>Den Dialog zur Druckereinrichtung anzeigen</translation>
    </message>
    <message>
        <source>Exit Branvel</source>
        <translation>Branvel beenden</translation>
    </message>
    <message>
        <source>Exit the Branvel HTML-editor</source>
        <translation>Den HTML-Editor Branvel beenden</translation>
    </message>
    <message>
        <source>Open site...</source>
        <translation>Website öffnen...</translation>
    </message>
    <message>
        <source>Show a site&apos;s folder beside the pages</source>
        <translation>Den Ordner einer Website neben den Seiten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>In die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected text</source>
        <translation>Den ausgewählten Text löschen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select all text</source>
        <translation>Den gesamten Text auswählen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Set text font</source>
        <translation>Die Schriftart des Textes festlegen</translation>
    </message>
    <message>
        <source>Image/Figure</source>
        <translation>Bild/Abbildung</translation>
    </message>
    <message>
        <source>Insert an image or figure </source>
        <translation>Ein Bild oder eine Abbildung einfügen </translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Create an hyperlink</source>
        <translation>Einen Hyperlink erstellen</translation>
    </message>
    <message>
        <source>Bulletted list</source>
        <translation>Aufzählungsliste</translation>
    </message>
    <message>
        <source>Insert a bulletted list</source>
        <translation>Eine Aufzählungsliste einfügen</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Create an horizontal line on your web</source>
        <translation>Eine horizontale Linie auf Ihrer Seite erstellen</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Insert the current time</source>
        <translation>Die aktuelle Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Insert the current date</source>
        <translation>Das aktuelle Datum einfügen</translation>
    </message>
    <message>
        <source>Special character</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Show the list with special characters</source>
        <translation>Die Liste der Sonderzeichen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Fetter Text</translation>
    </message>
    <message>
        <source>Insert Bold-tag...&lt;B&gt;&lt;/B&gt;</source>
        <translation>Fett-Tag einfügen...&lt;B&gt;&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Kursiver Text</translation>
    </message>
    <message>
        <source>Insert Italic-tag...&lt;I&gt;&lt;/I&gt;</source>
        <translation>Kursiv-Tag einfügen...&lt;I&gt;&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Unterstrichener Text</translation>
    </message>
    <message>
        <source>Insert Underline-tag...&lt;U&gt;&lt;/U&gt;</source>
        <translation>Unterstreichungs-Tag einfügen...&lt;U&gt;&lt;/U&gt;</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Insert subscripttag...&lt;SUB&gt;&lt;/SUB&gt;</source>
        <translation>Tiefgestellt-Tag einfügen...&lt;SUB&gt;&lt;/SUB&gt;</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Insert superscripttag...&lt;SUP&gt;&lt;/SUP&gt;</source>
        <translation>Hochgestellt-Tag einfügen...&lt;SUP&gt;&lt;/SUP&gt;</translation>
    </message>
    <message>
        <source>Center tag</source>
        <translation>Zentrieren-Tag</translation>
    </message>
    <message>
        <source>Center-tag...&lt;CENTER&gt;&lt;/CENTER&gt;</source>
        <translation>Zentrieren-Tag...&lt;CENTER&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Pharagraph tag</source>
        <translation>Absatz-Tag</translation>
    </message>
    <message>
        <source>Pharagraph-tag...&lt;P&gt;&lt;/P&gt;</source>
        <translation>Absatz-Tag...&lt;P&gt;&lt;/P&gt;</translation>
    </message>
    <message>
        <source>Breakrow tag</source>
        <translation>Zeilenumbruch-Tag</translation>
    </message>
    <message>
        <source>BreakRow-tag...&lt;BR&gt;</source>
        <translation>Zeilenumbruch-Tag...&lt;BR&gt;</translation>
    </message>
    <message>
        <source>List all tags</source>
        <translation>Alle Tags auflisten</translation>
    </message>
    <message>
        <source>Edit tag...</source>
        <translation>Tag bearbeiten...</translation>
    </message>
    <message>
        <source>Change the tag at the caret in its dialog</source>
        <translation>Das Tag an der Schreibmarke in seinem Dialog ändern</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Change the colour at the caret in the colour dialog</source>
        <translation>Die Farbe an der Schreibmarke im Farbdialog ändern</translation>
    </message>
    <message>
        <source>Expand abbreviation</source>
        <translation>Abkürzung erweitern</translation>
    </message>
    <message>
        <source>Expand the Emmet abbreviation before the caret</source>
        <translation>Die Emmet-Abkürzung vor der Schreibmarke erweitern</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spezial</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Create a table</source>
        <translation>Eine Tabelle erstellen</translation>
    </message>
    <message>
        <source>Create Form</source>
        <translation>Formular erstellen</translation>
    </message>
    <message>
        <source>Create a form</source>
        <translation>Ein Formular erstellen</translation>
    </message>
    <message>
        <source>Use Frames</source>
        <translation>Frames verwenden</translation>
    </message>
    <message>
        <source>Created a webpage with frames</source>
        <translation>Eine Webseite mit Frames erstellen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Set the background color</source>
        <translation>Die Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Set the background image</source>
        <translation>Das Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Background sound</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source>Set background sound</source>
        <translation>Den Hintergrundklang festlegen</translation>
    </message>
    <message>
        <source>Link colors</source>
        <translation>Linkfarben</translation>
    </message>
    <message>
        <source>Set the link colors</source>
        <translation>Die Linkfarben festlegen</translation>
    </message>
    <message>
        <source>Color tags</source>
        <translation>Tags einfärben</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Page layout</source>
        <translation>Seitenlayout</translation>
    </message>
    <message>
        <source>Change the font of your document (NOT your webpage)</source>
        <translation>Die Schriftart Ihres Dokuments ändern (NICHT die Ihrer Webseite)</translation>
    </message>
    <message>
        <source>Preview web</source>
        <translation>Vorschau der Seite</translation>
    </message>
    <message>
        <source>Preview your webpage</source>
        <translation>Vorschau Ihrer Webseite</translation>
    </message>
    <message>
        <source>Launch FTP</source>
        <translation>FTP starten</translation>
    </message>
    <message>
        <source>Start your FTP program</source>
        <translation>Ihr FTP-Programm starten</translation>
    </message>
    <message>
        <source>Change FTP</source>
        <translation>FTP ändern</translation>
    </message>
    <message>
        <source>Change the FTP program used by the FTP launcher</source>
        <translation>Das FTP-Programm ändern, das der FTP-Starter verwendet</translation>
    </message>
    <message>
        <source>Publish settings...</source>
        <translation>Veröffentlichungseinstellungen...</translation>
    </message>
    <message>
        <source>Where the site of the active page is published, and how to log in</source>
        <translation>Wo die Website der aktiven Seite veröffentlicht wird und wie man sich anmeldet</translation>
    </message>
    <message>
        <source>Publish site</source>
        <translation>Website veröffentlichen</translation>
    </message>
    <message>
        <source>Send the site of the active page to its server over SFTP</source>
        <translation>Die Website der aktiven Seite per SFTP an ihren Server senden</translation>
    </message>
    <message>
        <source>File bar</source>
        <translation>Dateileiste</translation>
    </message>
    <message>
        <source>Tags bar</source>
        <translation>Tag-Leiste</translation>
    </message>
    <message>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Find and replace from the caret, with options</source>
        <translation>Ab der Schreibmarke suchen und ersetzen, mit Optionen</translation>
    </message>
    <message>
        <source>Find in site...</source>
        <translation>In Website suchen...</translation>
    </message>
    <message>
        <source>Find and replace in every file of the site</source>
        <translation>In jeder Datei der Website suchen und ersetzen</translation>
    </message>
    <message>
        <source>Undo site replace</source>
        <translation>Ersetzen in Website rückgängig machen</translation>
    </message>
    <message>
        <source>Put back the files the last replace in the site changed</source>
        <translation>Die Dateien wiederherstellen, die das letzte Ersetzen in der Website geändert hat</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Move to a line by its number</source>
        <translation>Zu einer Zeile anhand ihrer Nummer springen</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Show the page beside its source as you type</source>
        <translation>Die Seite während des Tippens neben ihrem Quelltext anzeigen</translation>
    </message>
    <message>
        <source>Check page</source>
        <translation>Seite prüfen</translation>
    </message>
    <message>
        <source>List the problems of the page&apos;s HTML</source>
        <translation>Die Probleme im HTML der Seite auflisten</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>List the misspelt words of the page</source>
        <translation>Die falsch geschriebenen Wörter der Seite auflisten</translation>
    </message>
    <message>
        <source>Check site</source>
        <translation>Website prüfen</translation>
    </message>
    <message>
        <source>List the problems of every page of the site</source>
        <translation>Die Probleme jeder Seite der Website auflisten</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Choose how Branvel looks and behaves</source>
        <translation>Festlegen, wie Branvel aussieht und sich verhält</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Tile windows</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Cascade windows</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange icons</source>
        <translation>Symbole anordnen</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Alle minimieren</translation>
    </message>
    <message>
        <source>Minimize all documents</source>
        <translation>Alle Dokumente minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Show help file</source>
        <translation>Die Hilfedatei anzeigen</translation>
    </message>
    <message>
        <source>HTML-intro</source>
        <translation>HTML-Einführung</translation>
    </message>
    <message>
        <source>HTML introduction</source>
        <translation>Einführung in HTML</translation>
    </message>
    <message>
        <source>About Branvel</source>
        <translation>Über Branvel</translation>
    </message>
    <message>
        <source>About Branvel HTML-editor</source>
        <translation>Über den HTML-Editor Branvel</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Insert heading1...&lt;H1&gt;&lt;/H1&gt;</source>
        <translation>Überschrift 1 einfügen...&lt;H1&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>Insert heading2...&lt;H2&gt;&lt;/H2&gt;</source>
        <translation>Überschrift 2 einfügen...&lt;H2&gt;&lt;/H2&gt;</translation>
    </message>
    <message>
        <source>H3</source>
        <translation>H3</translation>
    </message>
    <message>
        <source>Insert heading3...&lt;H3&gt;&lt;/H3&gt;</source>
        <translation>Überschrift 3 einfügen...&lt;H3&gt;&lt;/H3&gt;</translation>
    </message>
    <message>
        <source>H4</source>
        <translation>H4</translation>
    </message>
    <message>
        <source>Insert heading4...&lt;H4&gt;&lt;/H4&gt;</source>
        <translation>Überschrift 4 einfügen...&lt;H4&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>H5</source>
        <translation>H5</translation>
    </message>
    <message>
        <source>Insert heading5...&lt;H5&gt;&lt;/H5&gt;</source>
        <translation>Überschrift 5 einfügen...&lt;H5&gt;&lt;/H5&gt;</translation>
    </message>
    <message>
        <source>H6</source>
        <translation>H6</translation>
    </message>
    <message>
        <source>Insert heading6...&lt;H6&gt;&lt;/H6&gt;</source>
        <translation>Überschrift 6 einfügen...&lt;H6&gt;&lt;/H6&gt;</translation>
    </message>
    <message>
        <source>Align at top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align at bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Save web as...</source>
        <translation>Seite speichern unter...</translation>
    </message>
    <message>
        <source>Create a webpage with frames</source>
        <translation>Eine Webseite mit Frames erstellen</translation>
    </message>
    <message>
        <source>Preview webpage</source>
        <translation>Vorschau der Webseite</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Hyperlink erstellen</translation>
    </message>
    <message>
        <source>Insert bulletted list</source>
        <translation>Aufzählungsliste einfügen</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Bold tag</source>
        <translation>Fett-Tag</translation>
    </message>
    <message>
        <source>Italic tag</source>
        <translation>Kursiv-Tag</translation>
    </message>
    <message>
        <source>Underline tag</source>
        <translation>Unterstreichungs-Tag</translation>
    </message>
    <message>
        <source>Html - files|*.htm;*.html|Text - files|*.txt|All files|*.*</source>
        <translation>HTML-Dateien|*.htm;*.html|Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Open site</source>
        <translation>Website öffnen</translation>
    </message>
</context>
<context>
    <name>DialogFields</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>EditorOptions</name>
    <message>
        <source>Ln %1, Col %2   %3   %4</source>
        <translation>Z. %1, Sp. %2   %3   %4</translation>
    </message>
    <message>
        <source>   Modified</source>
        <translation>   Geändert</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 mit BOM</translation>
    </message>
</context>
<context>
    <name>EditorStyles</name>
    <message>
        <source>Too many different text attributes in this document</source>
        <translation>Zu viele verschiedene Textattribute in diesem Dokument</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>LatestJob</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source> instead</source>
        <translation> verwenden</translation>
    </message>
    <message>
        <source>The page could not be checked</source>
        <translation>Die Seite konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; names a file that is not there: %3</source>
        <translation>%1 „%2“ verweist auf eine Datei, die nicht vorhanden ist: %3</translation>
    </message>
    <message>
        <source>&lt;object&gt; or &lt;embed&gt;</source>
        <translation>&lt;object&gt; oder &lt;embed&gt;</translation>
    </message>
    <message>
        <source>CSS font rules for the body</source>
        <translation>CSS-Schriftregeln für den Body</translation>
    </message>
    <message>
        <source>a CSS animation</source>
        <translation>eine CSS-Animation</translation>
    </message>
    <message>
        <source>style=&quot;text-align:center&quot; on the element</source>
        <translation>style=&quot;text-align:center&quot; am Element</translation>
    </message>
    <message>
        <source>&lt;iframe&gt; or a CSS layout</source>
        <translation>&lt;iframe&gt; oder ein CSS-Layout</translation>
    </message>
    <message>
        <source>a &lt;div&gt; placed with CSS</source>
        <translation>ein mit CSS platziertes &lt;div&gt;</translation>
    </message>
    <message>
        <source>a &lt;form&gt; with an &lt;input&gt;</source>
        <translation>ein &lt;form&gt; mit einem &lt;input&gt;</translation>
    </message>
    <message>
        <source>CSS columns</source>
        <translation>CSS-Spalten</translation>
    </message>
    <message>
        <source>CSS margin or padding</source>
        <translation>CSS-margin oder -padding</translation>
    </message>
    <message>
        <source>&lt;s&gt; or &lt;del&gt;</source>
        <translation>&lt;s&gt; oder &lt;del&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;, &lt;kbd&gt; or &lt;samp&gt;</source>
        <translation>&lt;code&gt;, &lt;kbd&gt; oder &lt;samp&gt;</translation>
    </message>
    <message>
        <source>a CSS rule a:active { color:... }</source>
        <translation>eine CSS-Regel a:active { color:... }</translation>
    </message>
    <message>
        <source>CSS padding on the cells</source>
        <translation>CSS-padding an den Zellen</translation>
    </message>
    <message>
        <source>CSS border-spacing on the table</source>
        <translation>CSS-border-spacing an der Tabelle</translation>
    </message>
    <message>
        <source>type=&quot;...&quot;, or nothing for JavaScript</source>
        <translation>type=&quot;...&quot; oder nichts für JavaScript</translation>
    </message>
    <message>
        <source>a CSS rule a:link { color:... }</source>
        <translation>eine CSS-Regel a:link { color:... }</translation>
    </message>
    <message>
        <source>a CSS rule a:visited { color:... }</source>
        <translation>eine CSS-Regel a:visited { color:... }</translation>
    </message>
    <message>
        <source>style=&quot;float:left&quot; or float:right, or vertical-align</source>
        <translation>style=&quot;float:left&quot; oder float:right oder vertical-align</translation>
    </message>
    <message>
        <source>: use </source>
        <translation>: stattdessen </translation>
    </message>
</context>
<context>
    <name>PageTemplates</name>
    <message>
        <source>Branvel page</source>
        <translation>Branvel-Seite</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation>HTML5-Seite</translation>
    </message>
    <message>
        <source>HTML5 page with a stylesheet</source>
        <translation>HTML5-Seite mit Stylesheet</translation>
    </message>
</context>
<context>
    <name>PickColour</name>
    <message>
        <source>No colour value at the caret</source>
        <translation>Kein Farbwert an der Schreibmarke</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Colour the HTML as I type</source>
        <translation>HTML beim Tippen einfärben</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Zeilennummern anzeigen</translation>
    </message>
    <message>
        <source>Standard keyboard shortcuts</source>
        <translation>Standard-Tastenkürzel</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Lange Zeilen umbrechen</translation>
    </message>
    <message>
        <source>Show documents as tabs</source>
        <translation>Dokumente in Unterfenstern anzeigen</translation>
    </message>
    <message>
        <source>Editor font...</source>
        <translation>Editor-Schrift...</translation>
    </message>
    <message>
        <source>Open the same pages at the next start</source>
        <translation>Beim nächsten Start dieselben Seiten öffnen</translation>
    </message>
    <message>
        <source>Show line, column and encoding in the status line</source>
        <translation>Zeile, Spalte und Kodierung in der Statuszeile anzeigen</translation>
    </message>
    <message>
        <source>Close tags as I type</source>
        <translation>Tags beim Tippen schließen</translation>
    </message>
    <message>
        <source>Offer tag and attribute names</source>
        <translation>Tag- und Attributnamen vorschlagen</translation>
    </message>
    <message>
        <source>Mark the matching tag</source>
        <translation>Das zugehörige Tag markieren</translation>
    </message>
    <message>
        <source>Write local files relative to the page</source>
        <translation>Lokale Dateien relativ zur Seite schreiben</translation>
    </message>
    <message>
        <source>Let the live preview load from the network</source>
        <translation>Die Live-Vorschau aus dem Netzwerk laden lassen</translation>
    </message>
    <message>
        <source>Run scripts in the live preview</source>
        <translation>Skripte in der Live-Vorschau ausführen</translation>
    </message>
    <message>
        <source>Check the page as I type</source>
        <translation>Die Seite beim Tippen prüfen</translation>
    </message>
    <message>
        <source>Show the start-up window</source>
        <translation>Das Startfenster anzeigen</translation>
    </message>
    <message>
        <source>Publish a page when it is saved</source>
        <translation>Eine Seite beim Speichern veröffentlichen</translation>
    </message>
    <message>
        <source>Check spelling as I type</source>
        <translation>Rechtschreibung beim Tippen prüfen</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Write HTML5 and CSS</source>
        <translation>HTML5 und CSS schreiben</translation>
    </message>
    <message>
        <source>Fill in an image&apos;s width and height from its file</source>
        <translation>Breite und Höhe eines Bildes aus seiner Datei übernehmen</translation>
    </message>
    <message>
        <source>Expand abbreviations with Tab</source>
        <translation>Abkürzungen mit Tab erweitern</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Missing file</source>
        <translation>Fehlende Datei</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Missing place</source>
        <translation>Fehlende Sprungmarke</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nicht verlinkt</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>A publish is still running</source>
        <translation>Eine Veröffentlichung läuft noch</translation>
    </message>
    <message>
        <source>Cannot open file %s</source>
        <translation>Die Datei %s kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Passwort von %1 auf %2:</translation>
    </message>
    <message>
        <source>Passphrase of the key %1:</source>
        <translation>Passphrase des Schlüssels %1:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>%1 was not published: %2</source>
        <translation>%1 wurde nicht veröffentlicht: %2</translation>
    </message>
    <message>
        <source>%1 was not published: the login asks for a password or passphrase. Use Publish site.</source>
        <translation>%1 wurde nicht veröffentlicht: Die Anmeldung verlangt ein Passwort oder eine Passphrase. Verwenden Sie „Website veröffentlichen“.</translation>
    </message>
    <message>
        <source>Publishing %1 to %2...</source>
        <translation>%1 wird auf %2 veröffentlicht...</translation>
    </message>
    <message>
        <source>Published %1 to %2.</source>
        <translation>%1 wurde auf %2 veröffentlicht.</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>PublishTransfer</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: its key is now %3. Someone may be pretending to be the server. Nothing was sent; if the server&apos;s key really changed, remove its old line from that file</source>
        <translation>Der Hostschlüssel von %1 ist nicht der in %2: Sein Schlüssel ist jetzt %3. Möglicherweise gibt sich jemand als der Server aus. Es wurde nichts gesendet; wenn sich der Schlüssel des Servers wirklich geändert hat, entfernen Sie seine alte Zeile aus dieser Datei</translation>
    </message>
    <message>
        <source>The server %1 is not among your known hosts yet (its key is %2). Publish the site once to add it. Nothing was sent</source>
        <translation>Der Server %1 ist noch nicht unter Ihren bekannten Hosts (sein Schlüssel ist %2). Veröffentlichen Sie die Website einmal, um ihn hinzuzufügen. Es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The host key of %1 (%2) was not accepted. Nothing was sent</source>
        <translation>Der Hostschlüssel von %1 (%2) wurde nicht angenommen. Es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1 refused the login of %2: %3</source>
        <translation>%1 hat die Anmeldung von %2 abgelehnt: %3</translation>
    </message>
    <message>
        <source>The libcurl on this computer cannot send files over SFTP</source>
        <translation>Die libcurl auf diesem Rechner kann keine Dateien per SFTP senden</translation>
    </message>
    <message>
        <source>libcurl could not be started</source>
        <translation>libcurl konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <translation>%1 (Port %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>„%1“ ist kein Hostname und keine Adresse</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The server %1 is not among your known hosts. Its key&apos;s fingerprint is
%2

Trust this server and add it to your known hosts?</source>
        <translation>Der Server %1 ist nicht unter Ihren bekannten Hosts. Der Fingerabdruck seines Schlüssels ist
%2

Diesem Server vertrauen und ihn zu Ihren bekannten Hosts hinzufügen?</translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Unable to locate file</source>
        <translation>Die Datei wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>no file yet</source>
        <translation>noch keine Datei</translation>
    </message>
    <message>
        <source>changed by another program since</source>
        <translation>seitdem von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>deleted or moved since</source>
        <translation>seitdem gelöscht oder verschoben</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>The matches could not be counted</source>
        <translation>Die Treffer konnten nicht gezählt werden</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Vom Anfang an fortgesetzt</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Vom Ende an fortgesetzt</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %s</source>
        <translation>%s kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>No page of the site links to %1</source>
        <translation>Keine Seite der Website verlinkt auf %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; names a place that %3 does not have: #%4</source>
        <translation>%1 „%2“ verweist auf eine Sprungmarke, die %3 nicht hat: #%4</translation>
    </message>
</context>
<context>
    <name>SiteFiles</name>
    <message>
        <source>changed since the search</source>
        <translation>seit der Suche geändert</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>its encoding, Windows-1252, cannot hold the replacement</source>
        <translation>ihre Kodierung, Windows-1252, kann die Ersetzung nicht darstellen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <source>no match left in it</source>
        <translation>kein Treffer mehr darin</translation>
    </message>
    <message>
        <source>the expression needs too much work in it</source>
        <translation>der Ausdruck erfordert darin zu viel Rechenaufwand</translation>
    </message>
    <message>
        <source>could not be written; it is as it was</source>
        <translation>konnte nicht geschrieben werden; sie ist unverändert</translation>
    </message>
</context>
<context>
    <name>SiteLinks</name>
    <message>
        <source>%1, line %2: %3 -&gt; %4</source>
        <translation>%1, Zeile %2: %3 -&gt; %4</translation>
    </message>
</context>
<context>
    <name>StructureHtml</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>„%s“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>A table of %s cells is too large; at most 100000 cells can be created at once</source>
        <translation>Eine Tabelle mit %s Zellen ist zu groß; höchstens 100000 Zellen können auf einmal erstellt werden</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message>
        <source>The page of the tag was closed; nothing was written.</source>
        <translation>Die Seite des Tags wurde geschlossen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The tag changed while its dialog was open; nothing was written.</source>
        <translation>Das Tag hat sich geändert, während sein Dialog geöffnet war; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Finish &quot;%1&quot; first: it is waiting for its own buttons.</source>
        <translation>Schließen Sie zuerst „%1“ ab: Der Dialog wartet auf seine eigenen Schaltflächen.</translation>
    </message>
</context>
<context>
    <name>TagFields</name>
    <message>
        <source>No dialog edits the tag at the caret.</source>
        <translation>Kein Dialog bearbeitet das Tag an der Schreibmarke.</translation>
    </message>
    <message>
        <source>No dialog edits the tag &lt;%1&gt;.</source>
        <translation>Kein Dialog bearbeitet das Tag &lt;%1&gt;.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>OK to overwrite %s</source>
        <translation>%s überschreiben?</translation>
    </message>
    <message>
        <source>Html - files|*.htm;*.html</source>
        <translation>HTML-Dateien|*.htm;*.html</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot open file %s</source>
        <translation>Die Datei %s kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%s is saved as Windows-1252, which cannot hold some of its characters</source>
        <translation>%s wird als Windows-1252 gespeichert, das einige ihrer Zeichen nicht darstellen kann</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Die Datei %s kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Regular expression: %1, at character %2</source>
        <translation>Regulärer Ausdruck: %1, bei Zeichen %2</translation>
    </message>
    <message>
        <source>Whole words cannot be found with this regular expression</source>
        <translation>Mit diesem regulären Ausdruck können keine ganzen Wörter gefunden werden</translation>
    </message>
    <message>
        <source>The regular expression needs too much work at one place of the page</source>
        <translation>Der reguläre Ausdruck erfordert an einer Stelle der Seite zu viel Rechenaufwand</translation>
    </message>
</context>
<context>
    <name>ToolIcons</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
</context>
<context>
    <name>bv::ExtraHtmlForm</name>
    <message>
        <source>Extra HTML</source>
        <translation>Zusätzliches HTML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>bv::FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>bv::FramesPageDialog</name>
    <message>
        <source>Create webpage with frames</source>
        <translation>Webseite mit Frames erstellen</translation>
    </message>
    <message>
        <source>Frame height:</source>
        <translation>Frame-Höhe:</translation>
    </message>
    <message>
        <source>Frame width:</source>
        <translation>Frame-Breite:</translation>
    </message>
    <message>
        <source>Frameheight in:</source>
        <translation>Frame-Höhe in:</translation>
    </message>
    <message>
        <source>Framewidth in:</source>
        <translation>Frame-Breite in:</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Prozent (%)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Frameborder:</source>
        <translation>Frame-Rahmen:</translation>
    </message>
    <message>
        <source>HTML-file:</source>
        <translation>HTML-Datei:</translation>
    </message>
    <message>
        <source>Frame name:</source>
        <translation>Frame-Name:</translation>
    </message>
    <message>
        <source>Scrolling:</source>
        <translation>Bildlauf:</translation>
    </message>
    <message>
        <source>Resizable:</source>
        <translation>Größe änderbar:</translation>
    </message>
    <message>
        <source>Create this webpage</source>
        <translation>Diese Webseite erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>HTML5 has no frames: this page is written with the frames of HTML 4.</source>
        <translation>HTML5 kennt keine Frames: Diese Seite wird mit den Frames von HTML 4 geschrieben.</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oberen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unteren</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechten</translation>
    </message>
    <message>
        <source>Enter height of %1 frame</source>
        <translation>Höhe für den %1 Frame</translation>
    </message>
    <message>
        <source>Enter the width of the %1 frame</source>
        <translation>Breite für den %1 Frame</translation>
    </message>
    <message>
        <source>HTML-file to use with %1 frame</source>
        <translation>HTML-Datei für den %1 Frame</translation>
    </message>
    <message>
        <source>Enter name to link with %1 frame</source>
        <translation>Name zum Verlinken mit dem %1 Frame</translation>
    </message>
</context>
<context>
    <name>bv::HelpViewer</name>
    <message>
        <source>Branvel Help</source>
        <translation>Branvel-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Cannot find the %1 file. Check that the file exists in the program&apos;s folder or its help folder.</source>
        <translation>Die Datei %1 wurde nicht gefunden. Prüfen Sie, ob die Datei im Programmordner oder in dessen Hilfeordner vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>bv::LiveSpelling</name>
    <message>
        <source>No spelling dictionary is installed for &quot;%1&quot;</source>
        <translation>Für „%1“ ist kein Rechtschreibwörterbuch installiert</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore for this page</source>
        <translation>Auf dieser Seite ignorieren</translation>
    </message>
</context>
<context>
    <name>bv::OutsideChangeBar</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Load the file as the other program left it; Undo brings back your text</source>
        <translation>Die Datei so laden, wie das andere Programm sie hinterlassen hat; „Rückgängig“ holt Ihren Text zurück</translation>
    </message>
    <message>
        <source>Show differences</source>
        <translation>Unterschiede anzeigen</translation>
    </message>
    <message>
        <source>Show how your page differs from the file, in a window of its own</source>
        <translation>In einem eigenen Fenster zeigen, wie sich Ihre Seite von der Datei unterscheidet</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Keep your text; saving asks before it overwrites the file</source>
        <translation>Ihren Text behalten; beim Speichern wird vor dem Überschreiben der Datei nachgefragt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this bar</source>
        <translation>Diese Leiste schließen</translation>
    </message>
</context>
<context>
    <name>bv::OutsideChanges</name>
    <message>
        <source>%s has been changed by another program. Your unsaved changes stay as they are until you choose.</source>
        <translation>%s wurde von einem anderen Programm geändert. Ihre ungespeicherten Änderungen bleiben erhalten, bis Sie sich entscheiden.</translation>
    </message>
    <message>
        <source>%s has been changed by another program and was loaded again. Undo brings back the text as it was.</source>
        <translation>%s wurde von einem anderen Programm geändert und neu geladen. „Rückgängig“ stellt den vorherigen Text wieder her.</translation>
    </message>
    <message>
        <source>%s has been deleted or moved by another program. Save web writes it anew.</source>
        <translation>%s wurde von einem anderen Programm gelöscht oder verschoben. „Seite speichern“ schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>%s has been changed by another program, and loading it again failed: </source>
        <translation>%s wurde von einem anderen Programm geändert, und das erneute Laden ist fehlgeschlagen: </translation>
    </message>
    <message>
        <source> (the file)</source>
        <translation> (die Datei)</translation>
    </message>
    <message>
        <source> (this page)</source>
        <translation> (diese Seite)</translation>
    </message>
    <message>
        <source>%s has been changed by another program since it was opened. Overwrite it?</source>
        <translation>%s wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>bv::PreferenceEffects</name>
    <message>
        <source>Ln 99999, Col 999   UTF-8 with BOM   CRLF   Modified</source>
        <translation>Z. 99999, Sp. 999   UTF-8 mit BOM   CRLF   Geändert</translation>
    </message>
</context>
<context>
    <name>bv::SearchBar</name>
    <message>
        <source>The text to find, or a regular expression</source>
        <translation>Der zu suchende Text oder ein regulärer Ausdruck</translation>
    </message>
    <message>
        <source>What replaces a match; with a regular expression $1 or \1 stands for its first group</source>
        <translation>Womit ein Treffer ersetzt wird; bei einem regulären Ausdruck steht $1 oder \1 für seine erste Gruppe</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Find only text in the same case</source>
        <translation>Nur Text mit gleicher Groß-/Kleinschreibung finden</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Find only text that is not part of a longer word</source>
        <translation>Nur Text finden, der nicht Teil eines längeren Wortes ist</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Read the text to find as a regular expression</source>
        <translation>Den Suchtext als regulären Ausdruck lesen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find the next match from the caret (Enter)</source>
        <translation>Den nächsten Treffer ab der Schreibmarke finden (Enter)</translation>
    </message>
    <message>
        <source>Find the match before the caret (Shift+Enter)</source>
        <translation>Den Treffer vor der Schreibmarke finden (Shift+Enter)</translation>
    </message>
    <message>
        <source>Replace the match found and find the next</source>
        <translation>Den gefundenen Treffer ersetzen und den nächsten finden</translation>
    </message>
    <message>
        <source>Replace every match in the page</source>
        <translation>Jeden Treffer auf der Seite ersetzen</translation>
    </message>
    <message>
        <source>Close the search bar (Esc)</source>
        <translation>Die Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
</context>
<context>
    <name>bv::TAboutBV</name>
    <message>
        <source>About Branvel</source>
        <translation>Über Branvel</translation>
    </message>
    <message>
        <source>version 3.02</source>
        <translation>Version 3.02</translation>
    </message>
    <message>
        <source>For the lastest version goto:</source>
        <translation>Die neueste Version finden Sie unter:</translation>
    </message>
    <message>
        <source>Send your comments and suggestions to:</source>
        <translation>Senden Sie Ihre Anmerkungen und Vorschläge an:</translation>
    </message>
    <message>
        <source>Return to program</source>
        <translation>Zurück zum Programm</translation>
    </message>
    <message>
        <source>Expand abbreviation uses Emmet %1 (https://emmet.io), under the MIT licence:</source>
        <translation>„Abkürzung erweitern“ verwendet Emmet %1 (https://emmet.io) unter der MIT-Lizenz:</translation>
    </message>
    <message>
        <source>The help documents are in English.</source>
        <translation>Die Hilfedokumente sind auf Englisch.</translation>
    </message>
</context>
<context>
    <name>bv::TBackImage</name>
    <message>
        <source>Set the background image</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Enter the image file (Jpeg or Gif):</source>
        <translation>Geben Sie die Bilddatei ein (JPEG oder GIF):</translation>
    </message>
    <message>
        <source>Use image located on disk:</source>
        <translation>Bild auf dem Datenträger verwenden:</translation>
    </message>
    <message>
        <source>Where is the image located?</source>
        <translation>Wo befindet sich das Bild?</translation>
    </message>
    <message>
        <source>Use image located on the web:</source>
        <translation>Bild aus dem Web verwenden:</translation>
    </message>
    <message>
        <source>What&apos;s the URL to the image?</source>
        <translation>Wie lautet die URL des Bildes?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit the background image</source>
        <translation>Hintergrundbild bearbeiten</translation>
    </message>
    <message>
        <source>Change image</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Gif and Jpeg files|*.gif;*.jpg|All files|*.*</source>
        <translation>GIF- und JPEG-Dateien|*.gif;*.jpg|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TBackSound</name>
    <message>
        <source>Set the background sound</source>
        <translation>Hintergrundklang festlegen</translation>
    </message>
    <message>
        <source>Enter the sound file (Midi or Wave):</source>
        <translation>Geben Sie die Klangdatei ein (MIDI oder WAVE):</translation>
    </message>
    <message>
        <source>Use sound file located on disk:</source>
        <translation>Klangdatei auf dem Datenträger verwenden:</translation>
    </message>
    <message>
        <source>Where is the sound file located?</source>
        <translation>Wo befindet sich die Klangdatei?</translation>
    </message>
    <message>
        <source>Use sound file located on the web:</source>
        <translation>Klangdatei aus dem Web verwenden:</translation>
    </message>
    <message>
        <source>Enter URL to sound file</source>
        <translation>Geben Sie die URL der Klangdatei ein</translation>
    </message>
    <message>
        <source>Number of repeats (optional):</source>
        <translation>Anzahl der Wiederholungen (optional):</translation>
    </message>
    <message>
        <source>How much repeats?</source>
        <translation>Wie viele Wiederholungen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit the background sound</source>
        <translation>Hintergrundklang bearbeiten</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Klang ändern</translation>
    </message>
    <message>
        <source>Wave &amp; Midi files|*.wav;*.mid|All files|*.*</source>
        <translation>WAVE- &amp; MIDI-Dateien|*.wav;*.mid|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TBullets</name>
    <message>
        <source>Insert a bulletted list</source>
        <translation>Aufzählungsliste einfügen</translation>
    </message>
    <message>
        <source>Enter items to add:</source>
        <translation>Geben Sie die hinzuzufügenden Einträge ein:</translation>
    </message>
    <message>
        <source>Enter item and the click on Add to list</source>
        <translation>Geben Sie einen Eintrag ein und klicken Sie dann auf „Zur Liste hinzufügen“</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Delete from list</source>
        <translation>Aus Liste löschen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Select bullet to use:</source>
        <translation>Aufzählungszeichen wählen:</translation>
    </message>
    <message>
        <source>What bullet type do you prefer?</source>
        <translation>Welche Art von Aufzählungszeichen bevorzugen Sie?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit the bulletted list</source>
        <translation>Aufzählungsliste bearbeiten</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Liste ändern</translation>
    </message>
</context>
<context>
    <name>bv::TChars2</name>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Select character:</source>
        <translation>Zeichen wählen:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Ausgewählt:</translation>
    </message>
    <message>
        <source>Character to insert:</source>
        <translation>Einzufügendes Zeichen:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select special character to use</source>
        <translation>Zu verwendendes Sonderzeichen wählen</translation>
    </message>
</context>
<context>
    <name>bv::TDifferences</name>
    <message>
        <source>Differences - </source>
        <translation>Unterschiede - </translation>
    </message>
    <message>
        <source>The page and the file are the same.</source>
        <translation>Die Seite und die Datei sind gleich.</translation>
    </message>
</context>
<context>
    <name>bv::TEditForm</name>
    <message>
        <source>Edit tag...</source>
        <translation>Tag bearbeiten...</translation>
    </message>
    <message>
        <source>Change the tag at the caret in its dialog</source>
        <translation>Das Tag an der Schreibmarke in seinem Dialog ändern</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Change this colour in the colour dialog</source>
        <translation>Diese Farbe im Farbdialog ändern</translation>
    </message>
    <message>
        <source>Save web as</source>
        <translation>Seite speichern unter</translation>
    </message>
    <message>
        <source>Html - files|*.htm|Text - files|*.txt</source>
        <translation>HTML-Dateien|*.htm|Textdateien|*.txt</translation>
    </message>
    <message>
        <source>OK to overwrite %s</source>
        <translation>%s überschreiben?</translation>
    </message>
    <message>
        <source>Cannot print %s</source>
        <translation>%s kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Cannot open file %s</source>
        <translation>Die Datei %s kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>bv::TFTPing</name>
    <message>
        <source>Change FTP program</source>
        <translation>FTP-Programm ändern</translation>
    </message>
    <message>
        <source>Enter the location of your FTP program:</source>
        <translation>Geben Sie den Ort Ihres FTP-Programms ein:</translation>
    </message>
    <message>
        <source>Launch FTP</source>
        <translation>FTP starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>bv::TFind</name>
    <message>
        <source>Find text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Enter text to find:</source>
        <translation>Geben Sie den zu suchenden Text ein:</translation>
    </message>
    <message>
        <source>What text do you want to find?</source>
        <translation>Welchen Text möchten Sie suchen?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TFontColor</name>
    <message>
        <source>Select color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Red color index</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Green color index</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>Blue color index</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TFonts</name>
    <message>
        <source>Set text font</source>
        <translation>Schriftart festlegen</translation>
    </message>
    <message>
        <source>Select font:</source>
        <translation>Schriftart wählen:</translation>
    </message>
    <message>
        <source>Select font you want to use...</source>
        <translation>Wählen Sie die gewünschte Schriftart...</translation>
    </message>
    <message>
        <source>Select fontsize:</source>
        <translation>Schriftgröße wählen:</translation>
    </message>
    <message>
        <source>What size do you prefer?</source>
        <translation>Welche Größe bevorzugen Sie?</translation>
    </message>
    <message>
        <source>Select fontcolor:</source>
        <translation>Schriftfarbe wählen:</translation>
    </message>
    <message>
        <source>Select color to use with font</source>
        <translation>Farbe für die Schrift wählen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit text font</source>
        <translation>Schriftart bearbeiten</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
</context>
<context>
    <name>bv::TFormAdd</name>
    <message>
        <source>Create a Form</source>
        <translation>Formular erstellen</translation>
    </message>
    <message>
        <source>Create new form</source>
        <translation>Neues Formular erstellen</translation>
    </message>
    <message>
        <source>Use excisting form</source>
        <translation>Vorhandenes Formular verwenden</translation>
    </message>
    <message>
        <source>Form method:</source>
        <translation>Formularmethode:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Select component to add:</source>
        <translation>Hinzuzufügendes Element wählen:</translation>
    </message>
    <message>
        <source>Select the component you want to add to the form</source>
        <translation>Wählen Sie das Element, das Sie dem Formular hinzufügen möchten</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>Zusätzliches HTML</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Angekreuzt</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Add component</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
</context>
<context>
    <name>bv::TFrameForm</name>
    <message>
        <source>File bar</source>
        <translation>Dateileiste</translation>
    </message>
    <message>
        <source>Tags bar</source>
        <translation>Tag-Leiste</translation>
    </message>
    <message>
        <source>Branvel version 3.02</source>
        <translation>Branvel Version 3.02</translation>
    </message>
</context>
<context>
    <name>bv::TFrames</name>
    <message>
        <source>Create frames</source>
        <translation>Frames erstellen</translation>
    </message>
    <message>
        <source>Select a frame template:</source>
        <translation>Frame-Vorlage wählen:</translation>
    </message>
    <message>
        <source>Horizontal split</source>
        <translation>Horizontal geteilt</translation>
    </message>
    <message>
        <source>Vertical split</source>
        <translation>Vertikal geteilt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TGotoLine</name>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Line number:</source>
        <translation>Zeilennummer:</translation>
    </message>
    <message>
        <source>The number of the line to go to</source>
        <translation>Die Nummer der Zeile, zu der gesprungen wird</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid line number</source>
        <translation>„%s“ ist keine gültige Zeilennummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>bv::THorLine</name>
    <message>
        <source>Insert horizontal line</source>
        <translation>Horizontale Linie einfügen</translation>
    </message>
    <message>
        <source>Select and fill out line-display options:</source>
        <translation>Wählen und füllen Sie die Darstellungsoptionen der Linie aus:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>How thick do you want the line to be?</source>
        <translation>Wie dick soll die Linie sein?</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Enter line width</source>
        <translation>Geben Sie die Linienbreite ein</translation>
    </message>
    <message>
        <source>Percent(%)</source>
        <translation>Prozent(%)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Where do you want to align the horizontal line?</source>
        <translation>Wie soll die horizontale Linie ausgerichtet werden?</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>Schattierung:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Create line</source>
        <translation>Linie erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit horizontal line</source>
        <translation>Horizontale Linie bearbeiten</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Linie ändern</translation>
    </message>
</context>
<context>
    <name>bv::THyper</name>
    <message>
        <source>Create hyperlink</source>
        <translation>Hyperlink erstellen</translation>
    </message>
    <message>
        <source>Make an hyperlink to:</source>
        <translation>Hyperlink erstellen zu:</translation>
    </message>
    <message>
        <source>Enter URL to link to</source>
        <translation>Geben Sie die URL des Linkziels ein</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>Zusätzliches HTML</translation>
    </message>
    <message>
        <source>Enter the text displayed with the hyperlink:</source>
        <translation>Geben Sie den Text ein, der mit dem Hyperlink angezeigt wird:</translation>
    </message>
    <message>
        <source>This is the text that appears on the webpage</source>
        <translation>Dies ist der Text, der auf der Webseite erscheint</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Hyperlink bearbeiten</translation>
    </message>
    <message>
        <source>Change link</source>
        <translation>Link ändern</translation>
    </message>
</context>
<context>
    <name>bv::TImageAdd</name>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Enter the image file (Gif or Jpeg):</source>
        <translation>Geben Sie die Bilddatei ein (GIF oder JPEG):</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>Zusätzliches HTML</translation>
    </message>
    <message>
        <source>Use image located on disk:</source>
        <translation>Bild auf dem Datenträger verwenden:</translation>
    </message>
    <message>
        <source>Where is the image file located?</source>
        <translation>Wo befindet sich die Bilddatei?</translation>
    </message>
    <message>
        <source>Use image located on the web:</source>
        <translation>Bild aus dem Web verwenden:</translation>
    </message>
    <message>
        <source>Enter URL to image file</source>
        <translation>Geben Sie die URL der Bilddatei ein</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Alternative text:</source>
        <translation>Alternativtext:</translation>
    </message>
    <message>
        <source>Alternative text in case the image doesn&apos;t load</source>
        <translation>Alternativtext, falls das Bild nicht geladen wird</translation>
    </message>
    <message>
        <source>Select and set the display options you prefer:</source>
        <translation>Wählen und setzen Sie die gewünschten Darstellungsoptionen:</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <translation>Höhe (Pixel)</translation>
    </message>
    <message>
        <source>Enter image height</source>
        <translation>Geben Sie die Bildhöhe ein</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Enter image width</source>
        <translation>Geben Sie die Bildbreite ein</translation>
    </message>
    <message>
        <source>Border thickness</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Select border width. </source>
        <translation>Rahmenbreite wählen. </translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>How do you want to align the image?</source>
        <translation>Wie soll das Bild ausgerichtet werden?</translation>
    </message>
    <message>
        <source>Empty space between image and text:</source>
        <translation>Abstand zwischen Bild und Text:</translation>
    </message>
    <message>
        <source>Horizontal (pixels):</source>
        <translation>Horizontal (Pixel):</translation>
    </message>
    <message>
        <source>Free space between image and text (horizontal)</source>
        <translation>Freiraum zwischen Bild und Text (horizontal)</translation>
    </message>
    <message>
        <source>Vertical (pixels):</source>
        <translation>Vertikal (Pixel):</translation>
    </message>
    <message>
        <source>Free space between image and text (vertical)</source>
        <translation>Freiraum zwischen Bild und Text (vertikal)</translation>
    </message>
    <message>
        <source>Create an hyperlink with the image:</source>
        <translation>Einen Hyperlink mit dem Bild erstellen:</translation>
    </message>
    <message>
        <source>Make an hyperlink to:</source>
        <translation>Hyperlink erstellen zu:</translation>
    </message>
    <message>
        <source>Enter URL to link to</source>
        <translation>Geben Sie die URL des Linkziels ein</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Darstellungsoptionen</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Change image</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Gif and Jpeg files|*.gif;*.jpg|All files|*.*</source>
        <translation>GIF- und JPEG-Dateien|*.gif;*.jpg|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TLinkColor</name>
    <message>
        <source>Set the link colors</source>
        <translation>Linkfarben festlegen</translation>
    </message>
    <message>
        <source>New link:</source>
        <translation>Neuer Link:</translation>
    </message>
    <message>
        <source>Click to select color</source>
        <translation>Klicken, um eine Farbe zu wählen</translation>
    </message>
    <message>
        <source>Followed link:</source>
        <translation>Besuchter Link:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit the link colors</source>
        <translation>Linkfarben bearbeiten</translation>
    </message>
    <message>
        <source>Change colors</source>
        <translation>Farben ändern</translation>
    </message>
</context>
<context>
    <name>bv::TListboxs</name>
    <message>
        <source>Listbox items</source>
        <translation>Einträge des Listenfelds</translation>
    </message>
    <message>
        <source>Add items to your listbox:</source>
        <translation>Fügen Sie Ihrem Listenfeld Einträge hinzu:</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Eintragstext:</translation>
    </message>
    <message>
        <source>Enter text to display in the listbox</source>
        <translation>Geben Sie den im Listenfeld angezeigten Text ein</translation>
    </message>
    <message>
        <source>Item value:</source>
        <translation>Eintragswert:</translation>
    </message>
    <message>
        <source>Enter value to go with the item entered above</source>
        <translation>Geben Sie den Wert zum oben eingegebenen Eintrag ein</translation>
    </message>
    <message>
        <source>Add to listbox</source>
        <translation>Zum Listenfeld hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>This page is too large to preview whole (%1 MB): lines %2 to %3 of %4, around the lines on screen, are shown.</source>
        <translation>Diese Seite ist zu groß für eine vollständige Vorschau (%1 MB): Gezeigt werden die Zeilen %2 bis %3 von %4 um die Zeilen auf dem Bildschirm.</translation>
    </message>
</context>
<context>
    <name>bv::TPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>(takes effect at the next start)</source>
        <translation>(wirkt ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(the desktop&apos;s)</source>
        <translation>(die der Arbeitsumgebung)</translation>
    </message>
</context>
<context>
    <name>bv::TProblems</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Prüfe </translation>
    </message>
    <message>
        <source>No problems found in </source>
        <translation>Keine Probleme gefunden in </translation>
    </message>
    <message>
        <source>1 problem in </source>
        <translation>1 Problem in </translation>
    </message>
    <message>
        <source>%1 problems in </source>
        <translation>%1 Probleme in </translation>
    </message>
    <message>
        <source>Checking the spelling of </source>
        <translation>Prüfe die Rechtschreibung von </translation>
    </message>
    <message>
        <source>No misspelt words found in </source>
        <translation>Keine falsch geschriebenen Wörter gefunden in </translation>
    </message>
    <message>
        <source>1 misspelt word in </source>
        <translation>1 falsch geschriebenes Wort in </translation>
    </message>
    <message>
        <source>%1 misspelt words in </source>
        <translation>%1 falsch geschriebene Wörter in </translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation> (die ersten %1 sind aufgeführt)</translation>
    </message>
    <message>
        <source>Checking the site </source>
        <translation>Prüfe die Website </translation>
    </message>
    <message>
        <source>%1 pages of %2</source>
        <translation>%1 Seiten von %2</translation>
    </message>
    <message>
        <source>; no dictionary is installed for %1</source>
        <translation>; für %1 ist kein Wörterbuch installiert</translation>
    </message>
    <message>
        <source> (as you type, the lines on screen are checked: lines %1 to %2 last)</source>
        <translation> (beim Tippen werden die Zeilen auf dem Bildschirm geprüft: zuletzt die Zeilen %1 bis %2)</translation>
    </message>
</context>
<context>
    <name>bv::TPublish</name>
    <message>
        <source>Publish site</source>
        <translation>Website veröffentlichen</translation>
    </message>
    <message>
        <source>Delete these files on the server</source>
        <translation>Diese Dateien auf dem Server löschen</translation>
    </message>
    <message>
        <source>Files published before that the site no longer has</source>
        <translation>Früher veröffentlichte Dateien, die die Website nicht mehr enthält</translation>
    </message>
    <message>
        <source>Dry run: only list what would be done</source>
        <translation>Probelauf: nur auflisten, was getan würde</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files to send:</source>
        <translation>Zu sendende Dateien:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>%1 to %2@%3:%4</source>
        <translation>%1 nach %2@%3:%4</translation>
    </message>
    <message>
        <source>Comparing the site with what was published...</source>
        <translation>Die Website wird mit dem Veröffentlichten verglichen...</translation>
    </message>
    <message>
        <source>new: </source>
        <translation>neu: </translation>
    </message>
    <message>
        <source>changed: </source>
        <translation>geändert: </translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (nicht lesbar)</translation>
    </message>
    <message>
        <source>The server has the site as it is.</source>
        <translation>Der Server hat die Website im aktuellen Stand.</translation>
    </message>
    <message>
        <source>%1 to send (%2), %3 on the server that the site no longer has.</source>
        <translation>%1 zu senden (%2), %3 auf dem Server, die die Website nicht mehr enthält.</translation>
    </message>
    <message>
        <source>Dry run: %1 would be sent and %2 deleted. Nothing was sent.</source>
        <translation>Probelauf: %1 würden gesendet und %2 gelöscht. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Nothing to send: the server has the site as it is.</source>
        <translation>Nichts zu senden: Der Server hat die Website im aktuellen Stand.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung zu %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4: %5</source>
        <translation>%1 von %2 Dateien, %3 von %4: %5</translation>
    </message>
    <message>
        <source>Published: %1 sent, %2 deleted.</source>
        <translation>Veröffentlicht: %1 gesendet, %2 gelöscht.</translation>
    </message>
    <message>
        <source>Publishing stopped at %1: %2</source>
        <translation>Veröffentlichung bei %1 angehalten: %2</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Cancelled after %1; the next publish sends the rest.</source>
        <translation>Nach %1 abgebrochen; die nächste Veröffentlichung sendet den Rest.</translation>
    </message>
</context>
<context>
    <name>bv::TPublishSettings</name>
    <message>
        <source>Publish settings</source>
        <translation>Veröffentlichungseinstellungen</translation>
    </message>
    <message>
        <source>The server&apos;s name or address</source>
        <translation>Name oder Adresse des Servers</translation>
    </message>
    <message>
        <source>The server&apos;s SSH port</source>
        <translation>SSH-Port des Servers</translation>
    </message>
    <message>
        <source>Your user name on the server</source>
        <translation>Ihr Benutzername auf dem Server</translation>
    </message>
    <message>
        <source>The folder on the server that receives the site; relative to your home folder unless it starts with /</source>
        <translation>Der Ordner auf dem Server, der die Website aufnimmt; relativ zu Ihrem Persönlichen Ordner, sofern er nicht mit / beginnt</translation>
    </message>
    <message>
        <source>The SSH agent</source>
        <translation>Den SSH-Agenten</translation>
    </message>
    <message>
        <source>A key file:</source>
        <translation>Eine Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source>Name the key file to log in with</source>
        <translation>Geben Sie die Schlüsseldatei für die Anmeldung an</translation>
    </message>
    <message>
        <source>A password, asked at each publish</source>
        <translation>Ein Passwort, bei jeder Veröffentlichung abgefragt</translation>
    </message>
    <message>
        <source>Names and patterns of files and folders not to publish, separated by &quot;;&quot;</source>
        <translation>Namen und Muster von Dateien und Ordnern, die nicht veröffentlicht werden, getrennt durch „;“</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Site folder:</source>
        <translation>Website-Ordner:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Folder on the server:</source>
        <translation>Ordner auf dem Server:</translation>
    </message>
    <message>
        <source>Log in with:</source>
        <translation>Anmelden mit:</translation>
    </message>
    <message>
        <source>Leave out:</source>
        <translation>Auslassen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>„%1“ ist kein Hostname und keine Adresse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number</source>
        <translation>„%1“ ist keine Portnummer</translation>
    </message>
</context>
<context>
    <name>bv::TRecovery</name>
    <message>
        <source>Recover unsaved pages</source>
        <translation>Ungespeicherte Seiten wiederherstellen</translation>
    </message>
    <message>
        <source>These pages had changes that were not saved when Branvel last ended. Recover opens each of them in a window of its own, as it was typed; the files on disk stay as they are. A page whose file another program changed or took away since shows a bar above its text, from which you can compare it with the file or load the file.</source>
        <translation>Diese Seiten hatten Änderungen, die beim letzten Beenden von Branvel nicht gespeichert waren. „Wiederherstellen“ öffnet jede von ihnen in einem eigenen Fenster, so wie sie getippt wurde; die Dateien auf dem Datenträger bleiben unverändert. Eine Seite, deren Datei seitdem von einem anderen Programm geändert oder entfernt wurde, zeigt über ihrem Text eine Leiste, über die Sie sie mit der Datei vergleichen oder die Datei laden können.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>File on disk</source>
        <translation>Datei auf dem Datenträger</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Open each page with its unsaved changes</source>
        <translation>Jede Seite mit ihren ungespeicherten Änderungen öffnen</translation>
    </message>
    <message>
        <source>Throw the unsaved changes away</source>
        <translation>Die ungespeicherten Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Keep the unsaved changes and ask again at the next start</source>
        <translation>Die ungespeicherten Änderungen behalten und beim nächsten Start erneut fragen</translation>
    </message>
</context>
<context>
    <name>bv::TReplace</name>
    <message>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Enter text to replace:</source>
        <translation>Geben Sie den zu ersetzenden Text ein:</translation>
    </message>
    <message>
        <source>Enter the text that you want to replace</source>
        <translation>Geben Sie den Text ein, den Sie ersetzen möchten</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>With what text do you want to replace the text entered above?</source>
        <translation>Durch welchen Text möchten Sie den oben eingegebenen Text ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TSite</name>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Make a new file in the chosen folder</source>
        <translation>Eine neue Datei im gewählten Ordner anlegen</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Make a new folder in the chosen folder</source>
        <translation>Einen neuen Ordner im gewählten Ordner anlegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename or move the chosen file or folder</source>
        <translation>Die gewählte Datei oder den gewählten Ordner umbenennen oder verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move the chosen file or folder to the trash</source>
        <translation>Die gewählte Datei oder den gewählten Ordner in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>Move the last renamed entry back, with its links</source>
        <translation>Den zuletzt umbenannten Eintrag samt seinen Links zurückverschieben</translation>
    </message>
    <message>
        <source>Cannot open folder %s</source>
        <translation>Der Ordner %s kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Site - </source>
        <translation>Website - </translation>
    </message>
    <message>
        <source>%s is no name for an entry of the site</source>
        <translation>%s ist kein gültiger Name für einen Eintrag der Website</translation>
    </message>
    <message>
        <source>%s already exists</source>
        <translation>%s existiert bereits</translation>
    </message>
    <message>
        <source>Name of the new file:</source>
        <translation>Name der neuen Datei:</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Die Datei %s kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>Cannot create folder %s</source>
        <translation>Der Ordner %s kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>New name (a path below the site&apos;s folder moves it there):</source>
        <translation>Neuer Name (ein Pfad unterhalb des Website-Ordners verschiebt den Eintrag dorthin):</translation>
    </message>
    <message>
        <source>%s is no name for a file of the site</source>
        <translation>%s ist kein gültiger Name für eine Datei der Website</translation>
    </message>
    <message>
        <source>Cannot rename %s</source>
        <translation>%s kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>The links of these pages were not mended:
</source>
        <translation>Die Links dieser Seiten wurden nicht angepasst:
</translation>
    </message>
    <message>
        <source>%s could not be moved back</source>
        <translation>%s konnte nicht zurückverschoben werden</translation>
    </message>
    <message>
        <source>Not everything of the rename was put back:
</source>
        <translation>Das Umbenennen wurde nicht vollständig zurückgenommen:
</translation>
    </message>
    <message>
        <source>Move %s to the trash?</source>
        <translation>%s in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Cannot move %s to the trash</source>
        <translation>%s kann nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Moving %1 to %2 changes these links. Clear the ones to leave as they are.</source>
        <translation>Das Verschieben von %1 nach %2 ändert diese Links. Entfernen Sie das Häkchen bei denen, die unverändert bleiben sollen.</translation>
    </message>
    <message>
        <source>: changed in its window, where Undo takes the change back</source>
        <translation>: in seinem Fenster geändert, wo „Rückgängig“ die Änderung zurücknimmt</translation>
    </message>
    <message>
        <source>%s no longer exists</source>
        <translation>%s existiert nicht mehr</translation>
    </message>
</context>
<context>
    <name>bv::TSiteSearch</name>
    <message>
        <source>Find in site</source>
        <translation>In Website suchen</translation>
    </message>
    <message>
        <source>The text or expression to find</source>
        <translation>Der zu suchende Text oder Ausdruck</translation>
    </message>
    <message>
        <source>What replaces each match</source>
        <translation>Womit jeder Treffer ersetzt wird</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>The files to search, as patterns such as *.htm</source>
        <translation>Die zu durchsuchenden Dateien, als Muster wie *.htm</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Find in site - </source>
        <translation>In Website suchen - </translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>%1 files searched, %2 hits</source>
        <translation>%1 Dateien durchsucht, %2 Treffer</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>, %1 ms</source>
        <translation>, %1 ms</translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Abgebrochen: </translation>
    </message>
    <message>
        <source>Find first: Replace all replaces what the search found.</source>
        <translation>Suchen Sie zuerst: „Alle ersetzen“ ersetzt, was die Suche gefunden hat.</translation>
    </message>
    <message>
        <source> (in its window)</source>
        <translation> (in seinem Fenster)</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Nichts zu ersetzen</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot; in these files? Clear the files to leave out.</source>
        <translation>„%1“ in diesen Dateien durch „%2“ ersetzen? Entfernen Sie das Häkchen bei den Dateien, die ausgelassen werden sollen.</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Ersetzen läuft...</translation>
    </message>
    <message>
        <source>Changed in their windows, not saved</source>
        <translation>In ihren Fenstern geändert, nicht gespeichert</translation>
    </message>
    <message>
        <source>Left alone</source>
        <translation>Unverändert gelassen</translation>
    </message>
    <message>
        <source>%1 replacements in %2 files written</source>
        <translation>%1 Ersetzungen in %2 Dateien geschrieben</translation>
    </message>
    <message>
        <source>, %1 in %2 open pages</source>
        <translation>, %1 in %2 geöffneten Seiten</translation>
    </message>
    <message>
        <source>, %1 files left alone</source>
        <translation>, %1 Dateien unverändert gelassen</translation>
    </message>
    <message>
        <source>changed in its window since the search</source>
        <translation>seit der Suche in seinem Fenster geändert</translation>
    </message>
    <message>
        <source>There is no site replace to undo.</source>
        <translation>Es gibt kein Ersetzen in der Website, das rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Putting the files back...</source>
        <translation>Dateien werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Not put back</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Changed in their windows: Undo there</source>
        <translation>In ihren Fenstern geändert: dort rückgängig machen</translation>
    </message>
    <message>
        <source>%1 files put back</source>
        <translation>%1 Dateien wiederhergestellt</translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation>, %1 nicht</translation>
    </message>
    <message>
        <source>%1: %2 replacement%3</source>
        <translation>%1: %2 Ersetzung%3</translation>
    </message>
    <message>
        <source>%1: %2 replacements%3</source>
        <translation>%1: %2 Ersetzungen%3</translation>
    </message>
</context>
<context>
    <name>bv::TStartUp</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>Branvel HTML-editor v3.02</source>
        <translation>Branvel HTML-Editor v3.02</translation>
    </message>
    <message>
        <source>version 3.02</source>
        <translation>Version 3.02</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>Programm wird geladen...</translation>
    </message>
</context>
<context>
    <name>bv::TTables</name>
    <message>
        <source>Create table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Table settings:</source>
        <translation>Tabelleneinstellungen:</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Anzahl der Zeilen:</translation>
    </message>
    <message>
        <source>Enter number of rows in table</source>
        <translation>Geben Sie die Anzahl der Tabellenzeilen ein</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>Enter number of columns in table</source>
        <translation>Geben Sie die Anzahl der Tabellenspalten ein</translation>
    </message>
    <message>
        <source>Extra options:</source>
        <translation>Weitere Optionen:</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>Zusätzliches HTML</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Check to display a border</source>
        <translation>Ankreuzen, um einen Rahmen anzuzeigen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>The caption appears at the top of the table</source>
        <translation>Die Beschriftung erscheint über der Tabelle</translation>
    </message>
    <message>
        <source>Cellspacing:</source>
        <translation>Zellenabstand:</translation>
    </message>
    <message>
        <source>Empty space between the cells</source>
        <translation>Freiraum zwischen den Zellen</translation>
    </message>
    <message>
        <source>Cellpadding:</source>
        <translation>Zellenauffüllung:</translation>
    </message>
    <message>
        <source>Empty space in the cell</source>
        <translation>Freiraum in der Zelle</translation>
    </message>
    <message>
        <source>Table height:</source>
        <translation>Tabellenhöhe:</translation>
    </message>
    <message>
        <source>Enter table height</source>
        <translation>Geben Sie die Tabellenhöhe ein</translation>
    </message>
    <message>
        <source>Table width:</source>
        <translation>Tabellenbreite:</translation>
    </message>
    <message>
        <source>Enter table width</source>
        <translation>Geben Sie die Tabellenbreite ein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit table</source>
        <translation>Tabelle bearbeiten</translation>
    </message>
    <message>
        <source>Change table</source>
        <translation>Tabelle ändern</translation>
    </message>
</context>
<context>
    <name>bv::TTagslist</name>
    <message>
        <source>List all HTML tags</source>
        <translation>Alle HTML-Tags auflisten</translation>
    </message>
    <message>
        <source>Insert tag</source>
        <translation>Tag einfügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>bv::TTemplates</name>
    <message>
        <source>New from template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>Start the new page from:</source>
        <translation>Die neue Seite beginnen mit:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The built-in pages, then your own templates</source>
        <translation>Die eingebauten Seiten, dann Ihre eigenen Vorlagen</translation>
    </message>
</context>
<context>
    <name>bv::TXForms</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;FORM&gt; tag:</source>
        <translation>Geben Sie allen zusätzlichen HTML- oder JavaScript-Code für das &lt;FORM&gt;-Tag ein:</translation>
    </message>
</context>
<context>
    <name>bv::TXImages1</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;IMG&gt; tag:</source>
        <translation>Geben Sie allen zusätzlichen HTML- oder JavaScript-Code für das &lt;IMG&gt;-Tag ein:</translation>
    </message>
</context>
<context>
    <name>bv::TXImages2</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;HREF&gt; tag:</source>
        <translation>Geben Sie allen zusätzlichen HTML- oder JavaScript-Code für das &lt;HREF&gt;-Tag ein:</translation>
    </message>
</context>
<context>
    <name>bv::TXLinks</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;HREF&gt; tag:</source>
        <translation>Geben Sie allen zusätzlichen HTML- oder JavaScript-Code für das &lt;HREF&gt;-Tag ein:</translation>
    </message>
</context>
<context>
    <name>bv::TXTables</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;TABLE&gt; tag:</source>
        <translation>Geben Sie allen zusätzlichen HTML- oder JavaScript-Code für das &lt;TABLE&gt;-Tag ein:</translation>
    </message>
</context>
</TS>
