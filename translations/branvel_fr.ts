<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Abbreviations</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 est illisible</translation>
    </message>
    <message>
        <source>%1 is not the Emmet library</source>
        <translation>%1 n&apos;est pas la bibliothèque Emmet</translation>
    </message>
    <message>
        <source>Abbreviations cannot be expanded: the Emmet library cannot be loaded (%1)</source>
        <translation>Impossible de développer les abréviations&#xa0;: la bibliothèque Emmet ne peut pas être chargée (%1)</translation>
    </message>
    <message>
        <source>No abbreviation before the caret</source>
        <translation>Aucune abréviation avant le curseur</translation>
    </message>
    <message>
        <source>Not an abbreviation: %1</source>
        <translation>Ce n&apos;est pas une abréviation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ChildWeb</name>
    <message>
        <source>Save as UTF-8</source>
        <translation>Enregistrer en UTF-8</translation>
    </message>
    <message>
        <source>Write character references</source>
        <translation>Écrire des références de caractères</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>. The first is %1.</source>
        <translation>. Le premier caractère est %1.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Textbox</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Passwordbox</source>
        <translation>Zone de mot de passe</translation>
    </message>
    <message>
        <source>Radiobutton</source>
        <translation>Bouton radio</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <source>Textarea</source>
        <translation>Zone de texte multiligne</translation>
    </message>
    <message>
        <source>Listbox</source>
        <translation>Zone de liste</translation>
    </message>
    <message>
        <source>Submit button</source>
        <translation>Bouton d&apos;envoi</translation>
    </message>
    <message>
        <source>Reset button</source>
        <translation>Bouton de réinitialisation</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Capital letters</source>
        <translation>Lettres majuscules</translation>
    </message>
    <message>
        <source>Normal letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message>
        <source>Roman numbers (caps)</source>
        <translation>Chiffres romains (majuscules)</translation>
    </message>
    <message>
        <source>Roman numbers (norm)</source>
        <translation>Chiffres romains (minuscules)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Save the page first: the folder that holds it is the site that is published.</source>
        <translation>Enregistrez d&apos;abord la page&#xa0;: le dossier qui la contient est le site qui est publié.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New web</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Create a new web</source>
        <translation>Créer une nouvelle page</translation>
    </message>
    <message>
        <source>New from template...</source>
        <translation>Nouvelle page depuis un modèle...</translation>
    </message>
    <message>
        <source>Create a new web from a built-in page or one of your templates</source>
        <translation>Créer une nouvelle page à partir d&apos;une page intégrée ou de l&apos;un de vos modèles</translation>
    </message>
    <message>
        <source>Open web</source>
        <translation>Ouvrir une page</translation>
    </message>
    <message>
        <source>Open an excisting web</source>
        <translation>Ouvrir une page existante</translation>
    </message>
    <message>
        <source>Close web</source>
        <translation>Fermer la page</translation>
    </message>
    <message>
        <source>Close the active web</source>
        <translation>Fermer la page active</translation>
    </message>
    <message>
        <source>Save web</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>Quicksave the active web</source>
        <translation>Enregistrer rapidement la page active</translation>
    </message>
    <message>
        <source>Save web as</source>
        <translation>Enregistrer la page sous</translation>
    </message>
    <message>
        <source>Save your web as</source>
        <translation>Enregistrer votre page sous un autre nom</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Keep the active web as a template for new webs</source>
        <translation>Conserver la page active comme modèle pour les nouvelles pages</translation>
    </message>
    <message>
        <source>Print web</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <source>Print your web</source>
        <translation>Imprimer votre page</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Show printer setup dialog</source>
        <translation>Afficher la boîte de dialogue de configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit Branvel</source>
        <translation>Quitter Branvel</translation>
    </message>
    <message>
        <source>Exit the Branvel HTML-editor</source>
        <translation>Quitter l&apos;éditeur HTML Branvel</translation>
    </message>
    <message>
        <source>Open site...</source>
        <translation>Ouvrir un site...</translation>
    </message>
    <message>
        <source>Show a site&apos;s folder beside the pages</source>
        <translation>Afficher le dossier d&apos;un site à côté des pages</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Couper vers le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier vers le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected text</source>
        <translation>Supprimer le texte sélectionné</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all text</source>
        <translation>Sélectionner tout le texte</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Refaire la dernière modification annulée</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Set text font</source>
        <translation>Définir la police du texte</translation>
    </message>
    <message>
        <source>Image/Figure</source>
        <translation>Image/Figure</translation>
    </message>
    <message>
        <source>Insert an image or figure </source>
        <translation>Insérer une image ou une figure </translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlien</translation>
    </message>
    <message>
        <source>Create an hyperlink</source>
        <translation>Créer un hyperlien</translation>
    </message>
    <message>
        <source>Bulletted list</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Insert a bulletted list</source>
        <translation>Insérer une liste à puces</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>Create an horizontal line on your web</source>
        <translation>Créer une ligne horizontale sur votre page</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>Insert the current time</source>
        <translation>Insérer l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Date actuelle</translation>
    </message>
    <message>
        <source>Insert the current date</source>
        <translation>Insérer la date actuelle</translation>
    </message>
    <message>
        <source>Special character</source>
        <translation>Caractère spécial</translation>
    </message>
    <message>
        <source>Show the list with special characters</source>
        <translation>Afficher la liste des caractères spéciaux</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Balises</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Texte en gras</translation>
    </message>
    <message>
        <source>Insert Bold-tag...&lt;B&gt;&lt;/B&gt;</source>
        <translation>Insérer la balise gras...&lt;B&gt;&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Texte en italique</translation>
    </message>
    <message>
        <source>Insert Italic-tag...&lt;I&gt;&lt;/I&gt;</source>
        <translation>Insérer la balise italique...&lt;I&gt;&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Texte souligné</translation>
    </message>
    <message>
        <source>Insert Underline-tag...&lt;U&gt;&lt;/U&gt;</source>
        <translation>Insérer la balise souligné...&lt;U&gt;&lt;/U&gt;</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Insert subscripttag...&lt;SUB&gt;&lt;/SUB&gt;</source>
        <translation>Insérer la balise indice...&lt;SUB&gt;&lt;/SUB&gt;</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Insert superscripttag...&lt;SUP&gt;&lt;/SUP&gt;</source>
        <translation>Insérer la balise exposant...&lt;SUP&gt;&lt;/SUP&gt;</translation>
    </message>
    <message>
        <source>Center tag</source>
        <translation>Balise centrer</translation>
    </message>
    <message>
        <source>Center-tag...&lt;CENTER&gt;&lt;/CENTER&gt;</source>
        <translation>Balise centrer...&lt;CENTER&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Pharagraph tag</source>
        <translation>Balise paragraphe</translation>
    </message>
    <message>
        <source>Pharagraph-tag...&lt;P&gt;&lt;/P&gt;</source>
        <translation>Balise paragraphe...&lt;P&gt;&lt;/P&gt;</translation>
    </message>
    <message>
        <source>Breakrow tag</source>
        <translation>Balise saut de ligne</translation>
    </message>
    <message>
        <source>BreakRow-tag...&lt;BR&gt;</source>
        <translation>Balise saut de ligne...&lt;BR&gt;</translation>
    </message>
    <message>
        <source>List all tags</source>
        <translation>Lister toutes les balises</translation>
    </message>
    <message>
        <source>Edit tag...</source>
        <translation>Modifier la balise...</translation>
    </message>
    <message>
        <source>Change the tag at the caret in its dialog</source>
        <translation>Modifier la balise sous le curseur dans sa boîte de dialogue</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Change the colour at the caret in the colour dialog</source>
        <translation>Modifier la couleur sous le curseur dans la boîte de dialogue des couleurs</translation>
    </message>
    <message>
        <source>Expand abbreviation</source>
        <translation>Développer l&apos;abréviation</translation>
    </message>
    <message>
        <source>Expand the Emmet abbreviation before the caret</source>
        <translation>Développer l&apos;abréviation Emmet avant le curseur</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spécial</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Create a table</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Create Form</source>
        <translation>Créer un formulaire</translation>
    </message>
    <message>
        <source>Create a form</source>
        <translation>Créer un formulaire</translation>
    </message>
    <message>
        <source>Use Frames</source>
        <translation>Utiliser des cadres</translation>
    </message>
    <message>
        <source>Created a webpage with frames</source>
        <translation>Créer une page web avec des cadres</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set the background color</source>
        <translation>Définir la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set the background image</source>
        <translation>Définir l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background sound</source>
        <translation>Son d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set background sound</source>
        <translation>Définir le son d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Link colors</source>
        <translation>Couleurs des liens</translation>
    </message>
    <message>
        <source>Set the link colors</source>
        <translation>Définir les couleurs des liens</translation>
    </message>
    <message>
        <source>Color tags</source>
        <translation>Colorer les balises</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Page layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Change the font of your document (NOT your webpage)</source>
        <translation>Modifier la police de votre document (PAS celle de votre page web)</translation>
    </message>
    <message>
        <source>Preview web</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Preview your webpage</source>
        <translation>Afficher l&apos;aperçu de votre page web</translation>
    </message>
    <message>
        <source>Launch FTP</source>
        <translation>Lancer le FTP</translation>
    </message>
    <message>
        <source>Start your FTP program</source>
        <translation>Démarrer votre programme FTP</translation>
    </message>
    <message>
        <source>Change FTP</source>
        <translation>Changer de FTP</translation>
    </message>
    <message>
        <source>Change the FTP program used by the FTP launcher</source>
        <translation>Changer le programme FTP utilisé par le lanceur FTP</translation>
    </message>
    <message>
        <source>Publish settings...</source>
        <translation>Paramètres de publication...</translation>
    </message>
    <message>
        <source>Where the site of the active page is published, and how to log in</source>
        <translation>Où le site de la page active est publié, et comment s&apos;y connecter</translation>
    </message>
    <message>
        <source>Publish site</source>
        <translation>Publier le site</translation>
    </message>
    <message>
        <source>Send the site of the active page to its server over SFTP</source>
        <translation>Envoyer le site de la page active sur son serveur par SFTP</translation>
    </message>
    <message>
        <source>File bar</source>
        <translation>Barre Fichier</translation>
    </message>
    <message>
        <source>Tags bar</source>
        <translation>Barre des balises</translation>
    </message>
    <message>
        <source>Replace text</source>
        <translation>Remplacer du texte</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Rechercher du texte</translation>
    </message>
    <message>
        <source>Search bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Find and replace from the caret, with options</source>
        <translation>Rechercher et remplacer à partir du curseur, avec options</translation>
    </message>
    <message>
        <source>Find in site...</source>
        <translation>Rechercher dans le site...</translation>
    </message>
    <message>
        <source>Find and replace in every file of the site</source>
        <translation>Rechercher et remplacer dans tous les fichiers du site</translation>
    </message>
    <message>
        <source>Undo site replace</source>
        <translation>Annuler le remplacement dans le site</translation>
    </message>
    <message>
        <source>Put back the files the last replace in the site changed</source>
        <translation>Rétablir les fichiers modifiés par le dernier remplacement dans le site</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>Aller à la ligne...</translation>
    </message>
    <message>
        <source>Move to a line by its number</source>
        <translation>Se déplacer vers une ligne d&apos;après son numéro</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Show the page beside its source as you type</source>
        <translation>Afficher la page à côté de son code source pendant la saisie</translation>
    </message>
    <message>
        <source>Check page</source>
        <translation>Vérifier la page</translation>
    </message>
    <message>
        <source>List the problems of the page&apos;s HTML</source>
        <translation>Lister les problèmes du HTML de la page</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>List the misspelt words of the page</source>
        <translation>Lister les mots mal orthographiés de la page</translation>
    </message>
    <message>
        <source>Check site</source>
        <translation>Vérifier le site</translation>
    </message>
    <message>
        <source>List the problems of every page of the site</source>
        <translation>Lister les problèmes de chaque page du site</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Choose how Branvel looks and behaves</source>
        <translation>Choisir l&apos;apparence et le comportement de Branvel</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Tile windows</source>
        <translation>Disposer les fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Cascade windows</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange icons</source>
        <translation>Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Minimize all documents</source>
        <translation>Réduire tous les documents</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Show help file</source>
        <translation>Afficher le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>HTML-intro</source>
        <translation>Introduction au HTML</translation>
    </message>
    <message>
        <source>HTML introduction</source>
        <translation>Introduction au HTML</translation>
    </message>
    <message>
        <source>About Branvel</source>
        <translation>À propos de Branvel</translation>
    </message>
    <message>
        <source>About Branvel HTML-editor</source>
        <translation>À propos de l&apos;éditeur HTML Branvel</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Insert heading1...&lt;H1&gt;&lt;/H1&gt;</source>
        <translation>Insérer un titre 1...&lt;H1&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>Insert heading2...&lt;H2&gt;&lt;/H2&gt;</source>
        <translation>Insérer un titre 2...&lt;H2&gt;&lt;/H2&gt;</translation>
    </message>
    <message>
        <source>H3</source>
        <translation>H3</translation>
    </message>
    <message>
        <source>Insert heading3...&lt;H3&gt;&lt;/H3&gt;</source>
        <translation>Insérer un titre 3...&lt;H3&gt;&lt;/H3&gt;</translation>
    </message>
    <message>
        <source>H4</source>
        <translation>H4</translation>
    </message>
    <message>
        <source>Insert heading4...&lt;H4&gt;&lt;/H4&gt;</source>
        <translation>Insérer un titre 4...&lt;H4&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>H5</source>
        <translation>H5</translation>
    </message>
    <message>
        <source>Insert heading5...&lt;H5&gt;&lt;/H5&gt;</source>
        <translation>Insérer un titre 5...&lt;H5&gt;&lt;/H5&gt;</translation>
    </message>
    <message>
        <source>H6</source>
        <translation>H6</translation>
    </message>
    <message>
        <source>Insert heading6...&lt;H6&gt;&lt;/H6&gt;</source>
        <translation>Insérer un titre 6...&lt;H6&gt;&lt;/H6&gt;</translation>
    </message>
    <message>
        <source>Align at top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align at bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Save web as...</source>
        <translation>Enregistrer la page sous...</translation>
    </message>
    <message>
        <source>Create a webpage with frames</source>
        <translation>Créer une page web avec des cadres</translation>
    </message>
    <message>
        <source>Preview webpage</source>
        <translation>Aperçu de la page web</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Créer un hyperlien</translation>
    </message>
    <message>
        <source>Insert bulletted list</source>
        <translation>Insérer une liste à puces</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titre 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titre 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titre 6</translation>
    </message>
    <message>
        <source>Bold tag</source>
        <translation>Balise gras</translation>
    </message>
    <message>
        <source>Italic tag</source>
        <translation>Balise italique</translation>
    </message>
    <message>
        <source>Underline tag</source>
        <translation>Balise souligné</translation>
    </message>
    <message>
        <source>Html - files|*.htm;*.html|Text - files|*.txt|All files|*.*</source>
        <translation>Fichiers HTML|*.htm;*.html|Fichiers texte|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Open site</source>
        <translation>Ouvrir un site</translation>
    </message>
</context>
<context>
    <name>DialogFields</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>EditorOptions</name>
    <message>
        <source>Ln %1, Col %2   %3   %4</source>
        <translation>Ligne %1, col. %2   %3   %4</translation>
    </message>
    <message>
        <source>   Modified</source>
        <translation>   Modifié</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
</context>
<context>
    <name>EditorStyles</name>
    <message>
        <source>Too many different text attributes in this document</source>
        <translation>Trop d&apos;attributs de texte différents dans ce document</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>LatestJob</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source> instead</source>
        <translation> à la place</translation>
    </message>
    <message>
        <source>The page could not be checked</source>
        <translation>La page n&apos;a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; names a file that is not there: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» désigne un fichier qui n&apos;existe pas&#xa0;: %3</translation>
    </message>
    <message>
        <source>&lt;object&gt; or &lt;embed&gt;</source>
        <translation>&lt;object&gt; ou &lt;embed&gt;</translation>
    </message>
    <message>
        <source>CSS font rules for the body</source>
        <translation>des règles CSS de police pour le body</translation>
    </message>
    <message>
        <source>a CSS animation</source>
        <translation>une animation CSS</translation>
    </message>
    <message>
        <source>style=&quot;text-align:center&quot; on the element</source>
        <translation>style=&quot;text-align:center&quot; sur l&apos;élément</translation>
    </message>
    <message>
        <source>&lt;iframe&gt; or a CSS layout</source>
        <translation>&lt;iframe&gt; ou une mise en page CSS</translation>
    </message>
    <message>
        <source>a &lt;div&gt; placed with CSS</source>
        <translation>un &lt;div&gt; positionné en CSS</translation>
    </message>
    <message>
        <source>a &lt;form&gt; with an &lt;input&gt;</source>
        <translation>un &lt;form&gt; avec un &lt;input&gt;</translation>
    </message>
    <message>
        <source>CSS columns</source>
        <translation>des colonnes CSS</translation>
    </message>
    <message>
        <source>CSS margin or padding</source>
        <translation>margin ou padding CSS</translation>
    </message>
    <message>
        <source>&lt;s&gt; or &lt;del&gt;</source>
        <translation>&lt;s&gt; ou &lt;del&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;, &lt;kbd&gt; or &lt;samp&gt;</source>
        <translation>&lt;code&gt;, &lt;kbd&gt; ou &lt;samp&gt;</translation>
    </message>
    <message>
        <source>a CSS rule a:active { color:... }</source>
        <translation>une règle CSS a:active { color:... }</translation>
    </message>
    <message>
        <source>CSS padding on the cells</source>
        <translation>un padding CSS sur les cellules</translation>
    </message>
    <message>
        <source>CSS border-spacing on the table</source>
        <translation>un border-spacing CSS sur le tableau</translation>
    </message>
    <message>
        <source>type=&quot;...&quot;, or nothing for JavaScript</source>
        <translation>type=&quot;...&quot;, ou rien pour JavaScript</translation>
    </message>
    <message>
        <source>a CSS rule a:link { color:... }</source>
        <translation>une règle CSS a:link { color:... }</translation>
    </message>
    <message>
        <source>a CSS rule a:visited { color:... }</source>
        <translation>une règle CSS a:visited { color:... }</translation>
    </message>
    <message>
        <source>style=&quot;float:left&quot; or float:right, or vertical-align</source>
        <translation>style=&quot;float:left&quot; ou float:right, ou vertical-align</translation>
    </message>
    <message>
        <source>: use </source>
        <translation>&#xa0;: utilisez </translation>
    </message>
</context>
<context>
    <name>PageTemplates</name>
    <message>
        <source>Branvel page</source>
        <translation>Page Branvel</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation>Page HTML5</translation>
    </message>
    <message>
        <source>HTML5 page with a stylesheet</source>
        <translation>Page HTML5 avec une feuille de style</translation>
    </message>
</context>
<context>
    <name>PickColour</name>
    <message>
        <source>No colour value at the caret</source>
        <translation>Aucune valeur de couleur sous le curseur</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Colour the HTML as I type</source>
        <translation>Colorer le HTML pendant la saisie</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>Standard keyboard shortcuts</source>
        <translation>Raccourcis clavier standard</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Renvoyer les longues lignes à la ligne</translation>
    </message>
    <message>
        <source>Show documents as tabs</source>
        <translation>Afficher les documents dans des onglets</translation>
    </message>
    <message>
        <source>Editor font...</source>
        <translation>Police de l&apos;éditeur...</translation>
    </message>
    <message>
        <source>Open the same pages at the next start</source>
        <translation>Rouvrir les mêmes pages au prochain démarrage</translation>
    </message>
    <message>
        <source>Show line, column and encoding in the status line</source>
        <translation>Afficher la ligne, la colonne et l&apos;encodage dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>Close tags as I type</source>
        <translation>Fermer les balises pendant la saisie</translation>
    </message>
    <message>
        <source>Offer tag and attribute names</source>
        <translation>Proposer les noms de balises et d&apos;attributs</translation>
    </message>
    <message>
        <source>Mark the matching tag</source>
        <translation>Marquer la balise correspondante</translation>
    </message>
    <message>
        <source>Write local files relative to the page</source>
        <translation>Écrire les fichiers locaux relativement à la page</translation>
    </message>
    <message>
        <source>Let the live preview load from the network</source>
        <translation>Autoriser l&apos;aperçu en direct à charger depuis le réseau</translation>
    </message>
    <message>
        <source>Run scripts in the live preview</source>
        <translation>Exécuter les scripts dans l&apos;aperçu en direct</translation>
    </message>
    <message>
        <source>Check the page as I type</source>
        <translation>Vérifier la page pendant la saisie</translation>
    </message>
    <message>
        <source>Show the start-up window</source>
        <translation>Afficher la fenêtre de démarrage</translation>
    </message>
    <message>
        <source>Publish a page when it is saved</source>
        <translation>Publier une page lors de son enregistrement</translation>
    </message>
    <message>
        <source>Check spelling as I type</source>
        <translation>Vérifier l&apos;orthographe pendant la saisie</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Langue de l&apos;orthographe</translation>
    </message>
    <message>
        <source>Write HTML5 and CSS</source>
        <translation>Écrire du HTML5 et du CSS</translation>
    </message>
    <message>
        <source>Fill in an image&apos;s width and height from its file</source>
        <translation>Renseigner la largeur et la hauteur d&apos;une image d&apos;après son fichier</translation>
    </message>
    <message>
        <source>Expand abbreviations with Tab</source>
        <translation>Développer les abréviations avec Tab</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Missing file</source>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Missing place</source>
        <translation>Ancre manquante</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non lié</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>A publish is still running</source>
        <translation>Une publication est encore en cours</translation>
    </message>
    <message>
        <source>Cannot open file %s</source>
        <translation>Impossible d&apos;ouvrir le fichier %s</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <source>Passphrase of the key %1:</source>
        <translation>Phrase de passe de la clé %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 was not published: %2</source>
        <translation>%1 n&apos;a pas été publié&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not published: the login asks for a password or passphrase. Use Publish site.</source>
        <translation>%1 n&apos;a pas été publié&#xa0;: la connexion demande un mot de passe ou une phrase de passe. Utilisez «&#xa0;Publier le site&#xa0;».</translation>
    </message>
    <message>
        <source>Publishing %1 to %2...</source>
        <translation>Publication de %1 sur %2...</translation>
    </message>
    <message>
        <source>Published %1 to %2.</source>
        <translation>%1 publié sur %2.</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>PublishTransfer</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: its key is now %3. Someone may be pretending to be the server. Nothing was sent; if the server&apos;s key really changed, remove its old line from that file</source>
        <translation>La clé d&apos;hôte de %1 n&apos;est pas celle enregistrée dans %2&#xa0;: sa clé est maintenant %3. Quelqu&apos;un se fait peut-être passer pour le serveur. Rien n&apos;a été envoyé&#xa0;; si la clé du serveur a vraiment changé, supprimez son ancienne ligne de ce fichier</translation>
    </message>
    <message>
        <source>The server %1 is not among your known hosts yet (its key is %2). Publish the site once to add it. Nothing was sent</source>
        <translation>Le serveur %1 ne figure pas encore parmi vos hôtes connus (sa clé est %2). Publiez le site une fois pour l&apos;ajouter. Rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The host key of %1 (%2) was not accepted. Nothing was sent</source>
        <translation>La clé d&apos;hôte de %1 (%2) n&apos;a pas été acceptée. Rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>%1 refused the login of %2: %3</source>
        <translation>%1 a refusé la connexion de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The libcurl on this computer cannot send files over SFTP</source>
        <translation>La libcurl de cet ordinateur ne peut pas envoyer de fichiers par SFTP</translation>
    </message>
    <message>
        <source>libcurl could not be started</source>
        <translation>Impossible de démarrer libcurl</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <translation>%1 (port %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un nom d&apos;hôte ni une adresse</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The server %1 is not among your known hosts. Its key&apos;s fingerprint is
%2

Trust this server and add it to your known hosts?</source>
        <translation>Le serveur %1 ne figure pas parmi vos hôtes connus. L&apos;empreinte de sa clé est
%2

Faire confiance à ce serveur et l&apos;ajouter à vos hôtes connus&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Unable to locate file</source>
        <translation>Impossible de trouver le fichier</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>no file yet</source>
        <translation>pas encore de fichier</translation>
    </message>
    <message>
        <source>changed by another program since</source>
        <translation>modifié depuis par un autre programme</translation>
    </message>
    <message>
        <source>deleted or moved since</source>
        <translation>supprimé ou déplacé depuis</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>The matches could not be counted</source>
        <translation>Impossible de compter les occurrences</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Reprise depuis le début</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Reprise depuis la fin</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %s</source>
        <translation>Impossible d&apos;écrire dans %s</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>No page of the site links to %1</source>
        <translation>Aucune page du site ne renvoie vers %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; names a place that %3 does not have: #%4</source>
        <translation>%1 «&#xa0;%2&#xa0;» désigne une ancre que %3 ne contient pas&#xa0;: #%4</translation>
    </message>
</context>
<context>
    <name>SiteFiles</name>
    <message>
        <source>changed since the search</source>
        <translation>modifié depuis la recherche</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>lecture seule</translation>
    </message>
    <message>
        <source>its encoding, Windows-1252, cannot hold the replacement</source>
        <translation>son encodage, Windows-1252, ne peut pas représenter le remplacement</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>pas un fichier texte</translation>
    </message>
    <message>
        <source>no match left in it</source>
        <translation>plus aucune occurrence</translation>
    </message>
    <message>
        <source>the expression needs too much work in it</source>
        <translation>l&apos;expression y demande trop de calculs</translation>
    </message>
    <message>
        <source>could not be written; it is as it was</source>
        <translation>n&apos;a pas pu être écrit&#xa0;; il est resté tel quel</translation>
    </message>
</context>
<context>
    <name>SiteLinks</name>
    <message>
        <source>%1, line %2: %3 -&gt; %4</source>
        <translation>%1, ligne %2&#xa0;: %3 -&gt; %4</translation>
    </message>
</context>
<context>
    <name>StructureHtml</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>A table of %s cells is too large; at most 100000 cells can be created at once</source>
        <translation>Un tableau de %s cellules est trop grand&#xa0;; au plus 100000 cellules peuvent être créées à la fois</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message>
        <source>The page of the tag was closed; nothing was written.</source>
        <translation>La page de la balise a été fermée&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The tag changed while its dialog was open; nothing was written.</source>
        <translation>La balise a changé pendant que sa boîte de dialogue était ouverte&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Finish &quot;%1&quot; first: it is waiting for its own buttons.</source>
        <translation>Terminez d&apos;abord « %1 » : cette boîte de dialogue attend ses propres boutons.</translation>
    </message>
</context>
<context>
    <name>TagFields</name>
    <message>
        <source>No dialog edits the tag at the caret.</source>
        <translation>Aucune boîte de dialogue ne modifie la balise sous le curseur.</translation>
    </message>
    <message>
        <source>No dialog edits the tag &lt;%1&gt;.</source>
        <translation>Aucune boîte de dialogue ne modifie la balise &lt;%1&gt;.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Save as template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>OK to overwrite %s</source>
        <translation>Écraser %s&#xa0;?</translation>
    </message>
    <message>
        <source>Html - files|*.htm;*.html</source>
        <translation>Fichiers HTML|*.htm;*.html</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot open file %s</source>
        <translation>Impossible d&apos;ouvrir le fichier %s</translation>
    </message>
    <message>
        <source>%s is saved as Windows-1252, which cannot hold some of its characters</source>
        <translation>%s est enregistré en Windows-1252, qui ne peut pas représenter certains de ses caractères</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Impossible de créer le fichier %s</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Regular expression: %1, at character %2</source>
        <translation>Expression régulière&#xa0;: %1, au caractère %2</translation>
    </message>
    <message>
        <source>Whole words cannot be found with this regular expression</source>
        <translation>Impossible de rechercher des mots entiers avec cette expression régulière</translation>
    </message>
    <message>
        <source>The regular expression needs too much work at one place of the page</source>
        <translation>L&apos;expression régulière demande trop de calculs à un endroit de la page</translation>
    </message>
</context>
<context>
    <name>ToolIcons</name>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Cadres</translation>
    </message>
</context>
<context>
    <name>bv::ExtraHtmlForm</name>
    <message>
        <source>Extra HTML</source>
        <translation>HTML supplémentaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::FramesPageDialog</name>
    <message>
        <source>Create webpage with frames</source>
        <translation>Créer une page web avec des cadres</translation>
    </message>
    <message>
        <source>Frame height:</source>
        <translation>Hauteur du cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Frame width:</source>
        <translation>Largeur du cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Frameheight in:</source>
        <translation>Hauteur du cadre en&#xa0;:</translation>
    </message>
    <message>
        <source>Framewidth in:</source>
        <translation>Largeur du cadre en&#xa0;:</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Frameborder:</source>
        <translation>Bordure du cadre&#xa0;:</translation>
    </message>
    <message>
        <source>HTML-file:</source>
        <translation>Fichier HTML&#xa0;:</translation>
    </message>
    <message>
        <source>Frame name:</source>
        <translation>Nom du cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Scrolling:</source>
        <translation>Défilement&#xa0;:</translation>
    </message>
    <message>
        <source>Resizable:</source>
        <translation>Redimensionnable&#xa0;:</translation>
    </message>
    <message>
        <source>Create this webpage</source>
        <translation>Créer cette page web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>HTML5 has no frames: this page is written with the frames of HTML 4.</source>
        <translation>HTML5 n&apos;a pas de cadres&#xa0;: cette page est écrite avec les cadres de HTML 4.</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Enter height of %1 frame</source>
        <translation>Hauteur du cadre (%1)</translation>
    </message>
    <message>
        <source>Enter the width of the %1 frame</source>
        <translation>Largeur du cadre (%1)</translation>
    </message>
    <message>
        <source>HTML-file to use with %1 frame</source>
        <translation>Fichier HTML du cadre (%1)</translation>
    </message>
    <message>
        <source>Enter name to link with %1 frame</source>
        <translation>Nom de lien du cadre (%1)</translation>
    </message>
</context>
<context>
    <name>bv::HelpViewer</name>
    <message>
        <source>Branvel Help</source>
        <translation>Aide de Branvel</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cannot find the %1 file. Check that the file exists in the program&apos;s folder or its help folder.</source>
        <translation>Impossible de trouver le fichier %1. Vérifiez que le fichier existe dans le dossier du programme ou dans son dossier d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>bv::LiveSpelling</name>
    <message>
        <source>No spelling dictionary is installed for &quot;%1&quot;</source>
        <translation>Aucun dictionnaire orthographique n&apos;est installé pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore for this page</source>
        <translation>Ignorer pour cette page</translation>
    </message>
</context>
<context>
    <name>bv::OutsideChangeBar</name>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Load the file as the other program left it; Undo brings back your text</source>
        <translation>Charger le fichier tel que l&apos;autre programme l&apos;a laissé&#xa0;; «&#xa0;Annuler&#xa0;» rétablit votre texte</translation>
    </message>
    <message>
        <source>Show differences</source>
        <translation>Afficher les différences</translation>
    </message>
    <message>
        <source>Show how your page differs from the file, in a window of its own</source>
        <translation>Afficher, dans une fenêtre séparée, en quoi votre page diffère du fichier</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder ma version</translation>
    </message>
    <message>
        <source>Keep your text; saving asks before it overwrites the file</source>
        <translation>Garder votre texte&#xa0;; l&apos;enregistrement demandera confirmation avant d&apos;écraser le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this bar</source>
        <translation>Fermer cette barre</translation>
    </message>
</context>
<context>
    <name>bv::OutsideChanges</name>
    <message>
        <source>%s has been changed by another program. Your unsaved changes stay as they are until you choose.</source>
        <translation>%s a été modifié par un autre programme. Vos modifications non enregistrées restent intactes jusqu&apos;à ce que vous choisissiez.</translation>
    </message>
    <message>
        <source>%s has been changed by another program and was loaded again. Undo brings back the text as it was.</source>
        <translation>%s a été modifié par un autre programme et a été rechargé. «&#xa0;Annuler&#xa0;» rétablit le texte tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>%s has been deleted or moved by another program. Save web writes it anew.</source>
        <translation>%s a été supprimé ou déplacé par un autre programme. «&#xa0;Enregistrer la page&#xa0;» l&apos;écrira de nouveau.</translation>
    </message>
    <message>
        <source>%s has been changed by another program, and loading it again failed: </source>
        <translation>%s a été modifié par un autre programme, et son rechargement a échoué&#xa0;: </translation>
    </message>
    <message>
        <source> (the file)</source>
        <translation> (le fichier)</translation>
    </message>
    <message>
        <source> (this page)</source>
        <translation> (cette page)</translation>
    </message>
    <message>
        <source>%s has been changed by another program since it was opened. Overwrite it?</source>
        <translation>%s a été modifié par un autre programme depuis son ouverture. L&apos;écraser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>bv::PreferenceEffects</name>
    <message>
        <source>Ln 99999, Col 999   UTF-8 with BOM   CRLF   Modified</source>
        <translation>Ligne 99999, col. 999   UTF-8 avec BOM   CRLF   Modifié</translation>
    </message>
</context>
<context>
    <name>bv::SearchBar</name>
    <message>
        <source>The text to find, or a regular expression</source>
        <translation>Le texte à rechercher, ou une expression régulière</translation>
    </message>
    <message>
        <source>What replaces a match; with a regular expression $1 or \1 stands for its first group</source>
        <translation>Ce qui remplace une occurrence&#xa0;; avec une expression régulière, $1 ou \1 désigne son premier groupe</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Find only text in the same case</source>
        <translation>Ne trouver que le texte de même casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Find only text that is not part of a longer word</source>
        <translation>Ne trouver que le texte qui ne fait pas partie d&apos;un mot plus long</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Read the text to find as a regular expression</source>
        <translation>Lire le texte à rechercher comme une expression régulière</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find the next match from the caret (Enter)</source>
        <translation>Trouver l&apos;occurrence suivante à partir du curseur (Enter)</translation>
    </message>
    <message>
        <source>Find the match before the caret (Shift+Enter)</source>
        <translation>Trouver l&apos;occurrence précédant le curseur (Shift+Enter)</translation>
    </message>
    <message>
        <source>Replace the match found and find the next</source>
        <translation>Remplacer l&apos;occurrence trouvée et trouver la suivante</translation>
    </message>
    <message>
        <source>Replace every match in the page</source>
        <translation>Remplacer toutes les occurrences de la page</translation>
    </message>
    <message>
        <source>Close the search bar (Esc)</source>
        <translation>Fermer la barre de recherche (Esc)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 remplacé(s)</translation>
    </message>
</context>
<context>
    <name>bv::TAboutBV</name>
    <message>
        <source>About Branvel</source>
        <translation>À propos de Branvel</translation>
    </message>
    <message>
        <source>version 3.02</source>
        <translation>version 3.02</translation>
    </message>
    <message>
        <source>For the lastest version goto:</source>
        <translation>Pour obtenir la dernière version, rendez-vous sur&#xa0;:</translation>
    </message>
    <message>
        <source>Send your comments and suggestions to:</source>
        <translation>Envoyez vos remarques et suggestions à&#xa0;:</translation>
    </message>
    <message>
        <source>Return to program</source>
        <translation>Retour au programme</translation>
    </message>
    <message>
        <source>Expand abbreviation uses Emmet %1 (https://emmet.io), under the MIT licence:</source>
        <translation>«&#xa0;Développer l&apos;abréviation&#xa0;» utilise Emmet %1 (https://emmet.io), sous licence MIT&#xa0;:</translation>
    </message>
    <message>
        <source>The help documents are in English.</source>
        <translation>Les documents d&apos;aide sont en anglais.</translation>
    </message>
</context>
<context>
    <name>bv::TBackImage</name>
    <message>
        <source>Set the background image</source>
        <translation>Définir l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Enter the image file (Jpeg or Gif):</source>
        <translation>Indiquez le fichier image (JPEG ou GIF)&#xa0;:</translation>
    </message>
    <message>
        <source>Use image located on disk:</source>
        <translation>Utiliser une image sur le disque&#xa0;:</translation>
    </message>
    <message>
        <source>Where is the image located?</source>
        <translation>Où se trouve l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Use image located on the web:</source>
        <translation>Utiliser une image sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>What&apos;s the URL to the image?</source>
        <translation>Quelle est l&apos;URL de l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit the background image</source>
        <translation>Modifier l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Gif and Jpeg files|*.gif;*.jpg|All files|*.*</source>
        <translation>Fichiers GIF et JPEG|*.gif;*.jpg|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TBackSound</name>
    <message>
        <source>Set the background sound</source>
        <translation>Définir le son d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Enter the sound file (Midi or Wave):</source>
        <translation>Indiquez le fichier son (MIDI ou WAVE)&#xa0;:</translation>
    </message>
    <message>
        <source>Use sound file located on disk:</source>
        <translation>Utiliser un fichier son sur le disque&#xa0;:</translation>
    </message>
    <message>
        <source>Where is the sound file located?</source>
        <translation>Où se trouve le fichier son&#xa0;?</translation>
    </message>
    <message>
        <source>Use sound file located on the web:</source>
        <translation>Utiliser un fichier son sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>Enter URL to sound file</source>
        <translation>Indiquez l&apos;URL du fichier son</translation>
    </message>
    <message>
        <source>Number of repeats (optional):</source>
        <translation>Nombre de répétitions (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>How much repeats?</source>
        <translation>Combien de répétitions&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit the background sound</source>
        <translation>Modifier le son d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Modifier le son</translation>
    </message>
    <message>
        <source>Wave &amp; Midi files|*.wav;*.mid|All files|*.*</source>
        <translation>Fichiers WAVE &amp; MIDI|*.wav;*.mid|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TBullets</name>
    <message>
        <source>Insert a bulletted list</source>
        <translation>Insérer une liste à puces</translation>
    </message>
    <message>
        <source>Enter items to add:</source>
        <translation>Indiquez les éléments à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Enter item and the click on Add to list</source>
        <translation>Saisissez un élément puis cliquez sur «&#xa0;Ajouter à la liste&#xa0;»</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Delete from list</source>
        <translation>Supprimer de la liste</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Select bullet to use:</source>
        <translation>Choisissez la puce à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>What bullet type do you prefer?</source>
        <translation>Quel type de puce préférez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit the bulletted list</source>
        <translation>Modifier la liste à puces</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Modifier la liste</translation>
    </message>
</context>
<context>
    <name>bv::TChars2</name>
    <message>
        <source>Special characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>Select character:</source>
        <translation>Choisissez un caractère&#xa0;:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélectionné&#xa0;:</translation>
    </message>
    <message>
        <source>Character to insert:</source>
        <translation>Caractère à insérer&#xa0;:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select special character to use</source>
        <translation>Choisir le caractère spécial à utiliser</translation>
    </message>
</context>
<context>
    <name>bv::TDifferences</name>
    <message>
        <source>Differences - </source>
        <translation>Différences - </translation>
    </message>
    <message>
        <source>The page and the file are the same.</source>
        <translation>La page et le fichier sont identiques.</translation>
    </message>
</context>
<context>
    <name>bv::TEditForm</name>
    <message>
        <source>Edit tag...</source>
        <translation>Modifier la balise...</translation>
    </message>
    <message>
        <source>Change the tag at the caret in its dialog</source>
        <translation>Modifier la balise sous le curseur dans sa boîte de dialogue</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Change this colour in the colour dialog</source>
        <translation>Modifier cette couleur dans la boîte de dialogue des couleurs</translation>
    </message>
    <message>
        <source>Save web as</source>
        <translation>Enregistrer la page sous</translation>
    </message>
    <message>
        <source>Html - files|*.htm|Text - files|*.txt</source>
        <translation>Fichiers HTML|*.htm|Fichiers texte|*.txt</translation>
    </message>
    <message>
        <source>OK to overwrite %s</source>
        <translation>Écraser %s&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot print %s</source>
        <translation>Impossible d&apos;imprimer %s</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Cannot open file %s</source>
        <translation>Impossible d&apos;ouvrir le fichier %s</translation>
    </message>
</context>
<context>
    <name>bv::TFTPing</name>
    <message>
        <source>Change FTP program</source>
        <translation>Changer de programme FTP</translation>
    </message>
    <message>
        <source>Enter the location of your FTP program:</source>
        <translation>Indiquez l&apos;emplacement de votre programme FTP&#xa0;:</translation>
    </message>
    <message>
        <source>Launch FTP</source>
        <translation>Lancer le FTP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Rechercher du texte</translation>
    </message>
    <message>
        <source>Enter text to find:</source>
        <translation>Indiquez le texte à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>What text do you want to find?</source>
        <translation>Quel texte voulez-vous rechercher&#xa0;?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TFontColor</name>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Red color index</source>
        <translation>Composante rouge</translation>
    </message>
    <message>
        <source>Green color index</source>
        <translation>Composante verte</translation>
    </message>
    <message>
        <source>Blue color index</source>
        <translation>Composante bleue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TFonts</name>
    <message>
        <source>Set text font</source>
        <translation>Définir la police du texte</translation>
    </message>
    <message>
        <source>Select font:</source>
        <translation>Choisissez la police&#xa0;:</translation>
    </message>
    <message>
        <source>Select font you want to use...</source>
        <translation>Choisissez la police à utiliser...</translation>
    </message>
    <message>
        <source>Select fontsize:</source>
        <translation>Choisissez la taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>What size do you prefer?</source>
        <translation>Quelle taille préférez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Select fontcolor:</source>
        <translation>Choisissez la couleur de police&#xa0;:</translation>
    </message>
    <message>
        <source>Select color to use with font</source>
        <translation>Choisir la couleur à utiliser avec la police</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit text font</source>
        <translation>Modifier la police du texte</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Modifier la police</translation>
    </message>
</context>
<context>
    <name>bv::TFormAdd</name>
    <message>
        <source>Create a Form</source>
        <translation>Créer un formulaire</translation>
    </message>
    <message>
        <source>Create new form</source>
        <translation>Créer un nouveau formulaire</translation>
    </message>
    <message>
        <source>Use excisting form</source>
        <translation>Utiliser un formulaire existant</translation>
    </message>
    <message>
        <source>Form method:</source>
        <translation>Méthode du formulaire&#xa0;:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action&#xa0;:</translation>
    </message>
    <message>
        <source>Select component to add:</source>
        <translation>Choisissez l&apos;élément à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Select the component you want to add to the form</source>
        <translation>Choisissez l&apos;élément que vous voulez ajouter au formulaire</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>HTML supplémentaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Coché</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Add component</source>
        <translation>Ajouter l&apos;élément</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::TFrameForm</name>
    <message>
        <source>File bar</source>
        <translation>Barre Fichier</translation>
    </message>
    <message>
        <source>Tags bar</source>
        <translation>Barre des balises</translation>
    </message>
    <message>
        <source>Branvel version 3.02</source>
        <translation>Branvel version 3.02</translation>
    </message>
</context>
<context>
    <name>bv::TFrames</name>
    <message>
        <source>Create frames</source>
        <translation>Créer des cadres</translation>
    </message>
    <message>
        <source>Select a frame template:</source>
        <translation>Choisissez un modèle de cadres&#xa0;:</translation>
    </message>
    <message>
        <source>Horizontal split</source>
        <translation>Partage horizontal</translation>
    </message>
    <message>
        <source>Vertical split</source>
        <translation>Partage vertical</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TGotoLine</name>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Line number:</source>
        <translation>Numéro de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>The number of the line to go to</source>
        <translation>Le numéro de la ligne où aller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid line number</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas un numéro de ligne valide</translation>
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
        <translation>Insérer une ligne horizontale</translation>
    </message>
    <message>
        <source>Select and fill out line-display options:</source>
        <translation>Choisissez et remplissez les options d&apos;affichage de la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>How thick do you want the line to be?</source>
        <translation>Quelle épaisseur souhaitez-vous pour la ligne&#xa0;?</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Enter line width</source>
        <translation>Indiquez la largeur de la ligne</translation>
    </message>
    <message>
        <source>Percent(%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement&#xa0;:</translation>
    </message>
    <message>
        <source>Where do you want to align the horizontal line?</source>
        <translation>Comment souhaitez-vous aligner la ligne horizontale&#xa0;?</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>Ombrage&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Create line</source>
        <translation>Créer la ligne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit horizontal line</source>
        <translation>Modifier la ligne horizontale</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Modifier la ligne</translation>
    </message>
</context>
<context>
    <name>bv::THyper</name>
    <message>
        <source>Create hyperlink</source>
        <translation>Créer un hyperlien</translation>
    </message>
    <message>
        <source>Make an hyperlink to:</source>
        <translation>Créer un hyperlien vers&#xa0;:</translation>
    </message>
    <message>
        <source>Enter URL to link to</source>
        <translation>Indiquez l&apos;URL de destination du lien</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>HTML supplémentaire</translation>
    </message>
    <message>
        <source>Enter the text displayed with the hyperlink:</source>
        <translation>Indiquez le texte affiché pour l&apos;hyperlien&#xa0;:</translation>
    </message>
    <message>
        <source>This is the text that appears on the webpage</source>
        <translation>C&apos;est le texte qui apparaît sur la page web</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Créer le lien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Modifier l&apos;hyperlien</translation>
    </message>
    <message>
        <source>Change link</source>
        <translation>Modifier le lien</translation>
    </message>
</context>
<context>
    <name>bv::TImageAdd</name>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Enter the image file (Gif or Jpeg):</source>
        <translation>Indiquez le fichier image (GIF ou JPEG)&#xa0;:</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>HTML supplémentaire</translation>
    </message>
    <message>
        <source>Use image located on disk:</source>
        <translation>Utiliser une image sur le disque&#xa0;:</translation>
    </message>
    <message>
        <source>Where is the image file located?</source>
        <translation>Où se trouve le fichier image&#xa0;?</translation>
    </message>
    <message>
        <source>Use image located on the web:</source>
        <translation>Utiliser une image sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>Enter URL to image file</source>
        <translation>Indiquez l&apos;URL du fichier image</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Alternative text:</source>
        <translation>Texte alternatif&#xa0;:</translation>
    </message>
    <message>
        <source>Alternative text in case the image doesn&apos;t load</source>
        <translation>Texte de remplacement si l&apos;image ne se charge pas</translation>
    </message>
    <message>
        <source>Select and set the display options you prefer:</source>
        <translation>Choisissez et réglez les options d&apos;affichage souhaitées&#xa0;:</translation>
    </message>
    <message>
        <source>Height (pixels)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Enter image height</source>
        <translation>Indiquez la hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Enter image width</source>
        <translation>Indiquez la largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Border thickness</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Select border width. </source>
        <translation>Choisissez la largeur de la bordure. </translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>How do you want to align the image?</source>
        <translation>Comment souhaitez-vous aligner l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Empty space between image and text:</source>
        <translation>Espace entre l&apos;image et le texte&#xa0;:</translation>
    </message>
    <message>
        <source>Horizontal (pixels):</source>
        <translation>Horizontal (pixels)&#xa0;:</translation>
    </message>
    <message>
        <source>Free space between image and text (horizontal)</source>
        <translation>Espace libre entre l&apos;image et le texte (horizontal)</translation>
    </message>
    <message>
        <source>Vertical (pixels):</source>
        <translation>Vertical (pixels)&#xa0;:</translation>
    </message>
    <message>
        <source>Free space between image and text (vertical)</source>
        <translation>Espace libre entre l&apos;image et le texte (vertical)</translation>
    </message>
    <message>
        <source>Create an hyperlink with the image:</source>
        <translation>Créer un hyperlien avec l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Make an hyperlink to:</source>
        <translation>Créer un hyperlien vers&#xa0;:</translation>
    </message>
    <message>
        <source>Enter URL to link to</source>
        <translation>Indiquez l&apos;URL de destination du lien</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlien</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Change image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Gif and Jpeg files|*.gif;*.jpg|All files|*.*</source>
        <translation>Fichiers GIF et JPEG|*.gif;*.jpg|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>bv::TLinkColor</name>
    <message>
        <source>Set the link colors</source>
        <translation>Définir les couleurs des liens</translation>
    </message>
    <message>
        <source>New link:</source>
        <translation>Lien non visité&#xa0;:</translation>
    </message>
    <message>
        <source>Click to select color</source>
        <translation>Cliquez pour choisir une couleur</translation>
    </message>
    <message>
        <source>Followed link:</source>
        <translation>Lien visité&#xa0;:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit the link colors</source>
        <translation>Modifier les couleurs des liens</translation>
    </message>
    <message>
        <source>Change colors</source>
        <translation>Modifier les couleurs</translation>
    </message>
</context>
<context>
    <name>bv::TListboxs</name>
    <message>
        <source>Listbox items</source>
        <translation>Éléments de la liste</translation>
    </message>
    <message>
        <source>Add items to your listbox:</source>
        <translation>Ajoutez des éléments à votre liste&#xa0;:</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Texte de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <source>Enter text to display in the listbox</source>
        <translation>Indiquez le texte à afficher dans la liste</translation>
    </message>
    <message>
        <source>Item value:</source>
        <translation>Valeur de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <source>Enter value to go with the item entered above</source>
        <translation>Indiquez la valeur associée à l&apos;élément saisi ci-dessus</translation>
    </message>
    <message>
        <source>Add to listbox</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>This page is too large to preview whole (%1 MB): lines %2 to %3 of %4, around the lines on screen, are shown.</source>
        <translation>Cette page est trop grande pour un aperçu complet (%1 Mo)&#xa0;: les lignes %2 à %3 sur %4, autour des lignes à l&apos;écran, sont affichées.</translation>
    </message>
</context>
<context>
    <name>bv::TPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>(takes effect at the next start)</source>
        <translation>(prend effet au prochain démarrage)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(the desktop&apos;s)</source>
        <translation>(celle du bureau)</translation>
    </message>
</context>
<context>
    <name>bv::TProblems</name>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Vérification de </translation>
    </message>
    <message>
        <source>No problems found in </source>
        <translation>Aucun problème trouvé dans </translation>
    </message>
    <message>
        <source>1 problem in </source>
        <translation>1 problème dans </translation>
    </message>
    <message>
        <source>%1 problems in </source>
        <translation>%1 problèmes dans </translation>
    </message>
    <message>
        <source>Checking the spelling of </source>
        <translation>Vérification de l&apos;orthographe de </translation>
    </message>
    <message>
        <source>No misspelt words found in </source>
        <translation>Aucun mot mal orthographié trouvé dans </translation>
    </message>
    <message>
        <source>1 misspelt word in </source>
        <translation>1 mot mal orthographié dans </translation>
    </message>
    <message>
        <source>%1 misspelt words in </source>
        <translation>%1 mots mal orthographiés dans </translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation> (les %1 premiers sont listés)</translation>
    </message>
    <message>
        <source>Checking the site </source>
        <translation>Vérification du site </translation>
    </message>
    <message>
        <source>%1 pages of %2</source>
        <translation>%1 pages de %2</translation>
    </message>
    <message>
        <source>; no dictionary is installed for %1</source>
        <translation>&#xa0;; aucun dictionnaire n&apos;est installé pour %1</translation>
    </message>
    <message>
        <source> (as you type, the lines on screen are checked: lines %1 to %2 last)</source>
        <translation> (pendant la saisie, les lignes à l&apos;écran sont vérifiées&#xa0;: en dernier les lignes %1 à %2)</translation>
    </message>
</context>
<context>
    <name>bv::TPublish</name>
    <message>
        <source>Publish site</source>
        <translation>Publier le site</translation>
    </message>
    <message>
        <source>Delete these files on the server</source>
        <translation>Supprimer ces fichiers sur le serveur</translation>
    </message>
    <message>
        <source>Files published before that the site no longer has</source>
        <translation>Fichiers publiés auparavant que le site ne contient plus</translation>
    </message>
    <message>
        <source>Dry run: only list what would be done</source>
        <translation>Simulation&#xa0;: seulement lister ce qui serait fait</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files to send:</source>
        <translation>Fichiers à envoyer&#xa0;:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Exclus&#xa0;:</translation>
    </message>
    <message>
        <source>%1 to %2@%3:%4</source>
        <translation>%1 vers %2@%3:%4</translation>
    </message>
    <message>
        <source>Comparing the site with what was published...</source>
        <translation>Comparaison du site avec ce qui a été publié...</translation>
    </message>
    <message>
        <source>new: </source>
        <translation>nouveau&#xa0;: </translation>
    </message>
    <message>
        <source>changed: </source>
        <translation>modifié&#xa0;: </translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (illisible)</translation>
    </message>
    <message>
        <source>The server has the site as it is.</source>
        <translation>Le serveur a déjà le site dans son état actuel.</translation>
    </message>
    <message>
        <source>%1 to send (%2), %3 on the server that the site no longer has.</source>
        <translation>%1 à envoyer (%2), %3 sur le serveur que le site ne contient plus.</translation>
    </message>
    <message>
        <source>Dry run: %1 would be sent and %2 deleted. Nothing was sent.</source>
        <translation>Simulation&#xa0;: envoi de %1 et suppression de %2. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Nothing to send: the server has the site as it is.</source>
        <translation>Rien à envoyer&#xa0;: le serveur a déjà le site dans son état actuel.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4: %5</source>
        <translation>%1 fichiers sur %2, %3 sur %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>Published: %1 sent, %2 deleted.</source>
        <translation>Publication terminée&#xa0;: envoi de %1, suppression de %2.</translation>
    </message>
    <message>
        <source>Publishing stopped at %1: %2</source>
        <translation>Publication interrompue à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Cancelled after %1; the next publish sends the rest.</source>
        <translation>Annulé après %1&#xa0;; la prochaine publication enverra le reste.</translation>
    </message>
</context>
<context>
    <name>bv::TPublishSettings</name>
    <message>
        <source>Publish settings</source>
        <translation>Paramètres de publication</translation>
    </message>
    <message>
        <source>The server&apos;s name or address</source>
        <translation>Le nom ou l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>The server&apos;s SSH port</source>
        <translation>Le port SSH du serveur</translation>
    </message>
    <message>
        <source>Your user name on the server</source>
        <translation>Votre nom d&apos;utilisateur sur le serveur</translation>
    </message>
    <message>
        <source>The folder on the server that receives the site; relative to your home folder unless it starts with /</source>
        <translation>Le dossier du serveur qui reçoit le site&#xa0;; relatif à votre dossier personnel sauf s&apos;il commence par /</translation>
    </message>
    <message>
        <source>The SSH agent</source>
        <translation>L&apos;agent SSH</translation>
    </message>
    <message>
        <source>A key file:</source>
        <translation>Un fichier de clé&#xa0;:</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Fichier de clé</translation>
    </message>
    <message>
        <source>Name the key file to log in with</source>
        <translation>Indiquez le fichier de clé servant à la connexion</translation>
    </message>
    <message>
        <source>A password, asked at each publish</source>
        <translation>Un mot de passe, demandé à chaque publication</translation>
    </message>
    <message>
        <source>Names and patterns of files and folders not to publish, separated by &quot;;&quot;</source>
        <translation>Noms et motifs des fichiers et dossiers à ne pas publier, séparés par «&#xa0;;&#xa0;»</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Site folder:</source>
        <translation>Dossier du site&#xa0;:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Folder on the server:</source>
        <translation>Dossier sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Log in with:</source>
        <translation>Se connecter avec&#xa0;:</translation>
    </message>
    <message>
        <source>Leave out:</source>
        <translation>Exclure&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un nom d&apos;hôte ni une adresse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de port</translation>
    </message>
</context>
<context>
    <name>bv::TRecovery</name>
    <message>
        <source>Recover unsaved pages</source>
        <translation>Récupérer les pages non enregistrées</translation>
    </message>
    <message>
        <source>These pages had changes that were not saved when Branvel last ended. Recover opens each of them in a window of its own, as it was typed; the files on disk stay as they are. A page whose file another program changed or took away since shows a bar above its text, from which you can compare it with the file or load the file.</source>
        <translation>Ces pages comportaient des modifications non enregistrées lors de la dernière fermeture de Branvel. «&#xa0;Récupérer&#xa0;» ouvre chacune d&apos;elles dans sa propre fenêtre, telle qu&apos;elle avait été saisie&#xa0;; les fichiers sur le disque restent tels quels. Une page dont le fichier a depuis été modifié ou supprimé par un autre programme affiche une barre au-dessus de son texte, depuis laquelle vous pouvez la comparer au fichier ou charger le fichier.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>File on disk</source>
        <translation>Fichier sur le disque</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Open each page with its unsaved changes</source>
        <translation>Ouvrir chaque page avec ses modifications non enregistrées</translation>
    </message>
    <message>
        <source>Throw the unsaved changes away</source>
        <translation>Abandonner les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Keep the unsaved changes and ask again at the next start</source>
        <translation>Conserver les modifications non enregistrées et redemander au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>bv::TReplace</name>
    <message>
        <source>Replace text</source>
        <translation>Remplacer du texte</translation>
    </message>
    <message>
        <source>Enter text to replace:</source>
        <translation>Indiquez le texte à remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the text that you want to replace</source>
        <translation>Indiquez le texte que vous voulez remplacer</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>With what text do you want to replace the text entered above?</source>
        <translation>Par quel texte voulez-vous remplacer le texte saisi ci-dessus&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TSite</name>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Make a new file in the chosen folder</source>
        <translation>Créer un nouveau fichier dans le dossier choisi</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Make a new folder in the chosen folder</source>
        <translation>Créer un nouveau dossier dans le dossier choisi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename or move the chosen file or folder</source>
        <translation>Renommer ou déplacer le fichier ou le dossier choisi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move the chosen file or folder to the trash</source>
        <translation>Mettre le fichier ou le dossier choisi à la corbeille</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Annuler le renommage</translation>
    </message>
    <message>
        <source>Move the last renamed entry back, with its links</source>
        <translation>Remettre en place le dernier élément renommé, avec ses liens</translation>
    </message>
    <message>
        <source>Cannot open folder %s</source>
        <translation>Impossible d&apos;ouvrir le dossier %s</translation>
    </message>
    <message>
        <source>Site - </source>
        <translation>Site - </translation>
    </message>
    <message>
        <source>%s is no name for an entry of the site</source>
        <translation>%s n&apos;est pas un nom valable pour un élément du site</translation>
    </message>
    <message>
        <source>%s already exists</source>
        <translation>%s existe déjà</translation>
    </message>
    <message>
        <source>Name of the new file:</source>
        <translation>Nom du nouveau fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Impossible de créer le fichier %s</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nom du nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot create folder %s</source>
        <translation>Impossible de créer le dossier %s</translation>
    </message>
    <message>
        <source>New name (a path below the site&apos;s folder moves it there):</source>
        <translation>Nouveau nom (un chemin sous le dossier du site y déplace l&apos;élément)&#xa0;:</translation>
    </message>
    <message>
        <source>%s is no name for a file of the site</source>
        <translation>%s n&apos;est pas un nom valable pour un fichier du site</translation>
    </message>
    <message>
        <source>Cannot rename %s</source>
        <translation>Impossible de renommer %s</translation>
    </message>
    <message>
        <source>The links of these pages were not mended:
</source>
        <translation>Les liens de ces pages n&apos;ont pas été corrigés&#xa0;:
</translation>
    </message>
    <message>
        <source>%s could not be moved back</source>
        <translation>%s n&apos;a pas pu être remis en place</translation>
    </message>
    <message>
        <source>Not everything of the rename was put back:
</source>
        <translation>Le renommage n&apos;a pas été entièrement annulé&#xa0;:
</translation>
    </message>
    <message>
        <source>Move %s to the trash?</source>
        <translation>Mettre %s à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot move %s to the trash</source>
        <translation>Impossible de mettre %s à la corbeille</translation>
    </message>
    <message>
        <source>Moving %1 to %2 changes these links. Clear the ones to leave as they are.</source>
        <translation>Déplacer %1 vers %2 modifie ces liens. Décochez ceux qui doivent rester tels quels.</translation>
    </message>
    <message>
        <source>: changed in its window, where Undo takes the change back</source>
        <translation>&#xa0;: modifié dans sa fenêtre, où «&#xa0;Annuler&#xa0;» revient sur la modification</translation>
    </message>
    <message>
        <source>%s no longer exists</source>
        <translation>%s n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>bv::TSiteSearch</name>
    <message>
        <source>Find in site</source>
        <translation>Rechercher dans le site</translation>
    </message>
    <message>
        <source>The text or expression to find</source>
        <translation>Le texte ou l&apos;expression à rechercher</translation>
    </message>
    <message>
        <source>What replaces each match</source>
        <translation>Ce qui remplace chaque occurrence</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>The files to search, as patterns such as *.htm</source>
        <translation>Les fichiers où rechercher, sous forme de motifs tels que *.htm</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Find in site - </source>
        <translation>Rechercher dans le site - </translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>%1 files searched, %2 hits</source>
        <translation>%1 fichiers parcourus, %2 occurrences</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorés</translation>
    </message>
    <message>
        <source>, %1 ms</source>
        <translation>, %1 ms</translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Annulé&#xa0;: </translation>
    </message>
    <message>
        <source>Find first: Replace all replaces what the search found.</source>
        <translation>Lancez d&apos;abord la recherche&#xa0;: «&#xa0;Tout remplacer&#xa0;» remplace ce que la recherche a trouvé.</translation>
    </message>
    <message>
        <source> (in its window)</source>
        <translation> (dans sa fenêtre)</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Rien à remplacer</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot; in these files? Clear the files to leave out.</source>
        <translation>Remplacer «&#xa0;%1&#xa0;» par «&#xa0;%2&#xa0;» dans ces fichiers&#xa0;? Décochez les fichiers à laisser de côté.</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Remplacement en cours...</translation>
    </message>
    <message>
        <source>Changed in their windows, not saved</source>
        <translation>Modifiés dans leurs fenêtres, non enregistrés</translation>
    </message>
    <message>
        <source>Left alone</source>
        <translation>Laissés tels quels</translation>
    </message>
    <message>
        <source>%1 replacements in %2 files written</source>
        <translation>%1 remplacements écrits dans %2 fichiers</translation>
    </message>
    <message>
        <source>, %1 in %2 open pages</source>
        <translation>, %1 dans %2 pages ouvertes</translation>
    </message>
    <message>
        <source>, %1 files left alone</source>
        <translation>, %1 fichiers laissés tels quels</translation>
    </message>
    <message>
        <source>changed in its window since the search</source>
        <translation>modifié dans sa fenêtre depuis la recherche</translation>
    </message>
    <message>
        <source>There is no site replace to undo.</source>
        <translation>Il n&apos;y a aucun remplacement dans le site à annuler.</translation>
    </message>
    <message>
        <source>Putting the files back...</source>
        <translation>Rétablissement des fichiers...</translation>
    </message>
    <message>
        <source>Not put back</source>
        <translation>Non rétablis</translation>
    </message>
    <message>
        <source>Changed in their windows: Undo there</source>
        <translation>Modifiés dans leurs fenêtres&#xa0;: annulez-y les modifications</translation>
    </message>
    <message>
        <source>%1 files put back</source>
        <translation>%1 fichiers rétablis</translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation>, %1 non</translation>
    </message>
    <message>
        <source>%1: %2 replacement%3</source>
        <translation>%1 : %2 remplacement%3</translation>
    </message>
    <message>
        <source>%1: %2 replacements%3</source>
        <translation>%1 : %2 remplacements%3</translation>
    </message>
</context>
<context>
    <name>bv::TStartUp</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Branvel HTML-editor v3.02</source>
        <translation>Éditeur HTML Branvel v3.02</translation>
    </message>
    <message>
        <source>version 3.02</source>
        <translation>version 3.02</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>Chargement du programme...</translation>
    </message>
</context>
<context>
    <name>bv::TTables</name>
    <message>
        <source>Create table</source>
        <translation>Créer le tableau</translation>
    </message>
    <message>
        <source>Table settings:</source>
        <translation>Paramètres du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Nombre de lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Enter number of rows in table</source>
        <translation>Indiquez le nombre de lignes du tableau</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Nombre de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Enter number of columns in table</source>
        <translation>Indiquez le nombre de colonnes du tableau</translation>
    </message>
    <message>
        <source>Extra options:</source>
        <translation>Options supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Extra HTML</source>
        <translation>HTML supplémentaire</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Check to display a border</source>
        <translation>Cochez pour afficher une bordure</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
    <message>
        <source>The caption appears at the top of the table</source>
        <translation>La légende apparaît en haut du tableau</translation>
    </message>
    <message>
        <source>Cellspacing:</source>
        <translation>Espacement des cellules&#xa0;:</translation>
    </message>
    <message>
        <source>Empty space between the cells</source>
        <translation>Espace entre les cellules</translation>
    </message>
    <message>
        <source>Cellpadding:</source>
        <translation>Marge intérieure des cellules&#xa0;:</translation>
    </message>
    <message>
        <source>Empty space in the cell</source>
        <translation>Espace à l&apos;intérieur de la cellule</translation>
    </message>
    <message>
        <source>Table height:</source>
        <translation>Hauteur du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Enter table height</source>
        <translation>Indiquez la hauteur du tableau</translation>
    </message>
    <message>
        <source>Table width:</source>
        <translation>Largeur du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Enter table width</source>
        <translation>Indiquez la largeur du tableau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit table</source>
        <translation>Modifier le tableau</translation>
    </message>
    <message>
        <source>Change table</source>
        <translation>Modifier le tableau</translation>
    </message>
</context>
<context>
    <name>bv::TTagslist</name>
    <message>
        <source>List all HTML tags</source>
        <translation>Liste de toutes les balises HTML</translation>
    </message>
    <message>
        <source>Insert tag</source>
        <translation>Insérer la balise</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>bv::TTemplates</name>
    <message>
        <source>New from template</source>
        <translation>Nouvelle page depuis un modèle</translation>
    </message>
    <message>
        <source>Start the new page from:</source>
        <translation>Commencer la nouvelle page à partir de&#xa0;:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The built-in pages, then your own templates</source>
        <translation>Les pages intégrées, puis vos propres modèles</translation>
    </message>
</context>
<context>
    <name>bv::TXForms</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;FORM&gt; tag:</source>
        <translation>Saisissez tout le code HTML ou JavaScript supplémentaire pour la balise &lt;FORM&gt;&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::TXImages1</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;IMG&gt; tag:</source>
        <translation>Saisissez tout le code HTML ou JavaScript supplémentaire pour la balise &lt;IMG&gt;&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::TXImages2</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;HREF&gt; tag:</source>
        <translation>Saisissez tout le code HTML ou JavaScript supplémentaire pour la balise &lt;HREF&gt;&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::TXLinks</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;HREF&gt; tag:</source>
        <translation>Saisissez tout le code HTML ou JavaScript supplémentaire pour la balise &lt;HREF&gt;&#xa0;:</translation>
    </message>
</context>
<context>
    <name>bv::TXTables</name>
    <message>
        <source>Enter all extra HTML or JavaScript code for the &lt;TABLE&gt; tag:</source>
        <translation>Saisissez tout le code HTML ou JavaScript supplémentaire pour la balise &lt;TABLE&gt;&#xa0;:</translation>
    </message>
</context>
</TS>
