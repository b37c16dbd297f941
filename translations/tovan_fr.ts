<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Help</name>
    <message>
        <source>&quot;%1X Earth Gravity&quot;</source>
        <translation>«&#xa0;Gravité %1× Terre&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Avalanche&quot;</source>
        <translation>«&#xa0;Avalanche&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Dome (Silicic) Lava Eruption&quot;</source>
        <translation>«&#xa0;Éruption de lave en dôme (silicique)&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Earth Gravity&quot;</source>
        <translation>«&#xa0;Gravité terrestre&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Hawaiian (Basaltic) Lava Eruption&quot;</source>
        <translation>«&#xa0;Éruption de lave hawaïenne (basaltique)&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Left&quot; or &quot;Right&quot;</source>
        <translation>«&#xa0;Gauche&#xa0;» ou «&#xa0;Droite&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Mafic Lava&quot;</source>
        <translation>«&#xa0;Lave mafique&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Mars Gravity&quot;</source>
        <translation>«&#xa0;Gravité de Mars&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Mazama Type&quot; or &quot;Valles Type&quot;</source>
        <translation>«&#xa0;Type Mazama&#xa0;» ou «&#xa0;Type Valles&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Moon Gravity&quot;</source>
        <translation>«&#xa0;Gravité lunaire&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Plinian (Pumice) Eruption&quot;, &quot;Subplinian Eruption&quot;, or &quot;Caldera Plinian Eruption (&quot; and the style &quot;)&quot;</source>
        <translation>«&#xa0;Éruption plinienne (ponce)&#xa0;», «&#xa0;Éruption subplinienne&#xa0;» ou «&#xa0;Éruption plinienne avec caldeira (...)&#xa0;», avec le type de caldeira entre les parenthèses</translation>
    </message>
    <message>
        <source>&quot;Plinian Tephra&quot;</source>
        <translation>«&#xa0;Téphra plinien&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Pyroclastic Flow/Surge Eruption&quot;, or &quot;Caldera Ignimbrite Eruption (&quot; and the style &quot;)&quot;</source>
        <translation>«&#xa0;Éruption à écoulement/déferlante pyroclastique&#xa0;» ou «&#xa0;Éruption ignimbritique avec caldeira (...)&#xa0;», avec le type de caldeira entre les parenthèses</translation>
    </message>
    <message>
        <source>&quot;Pyroclastic Surge/Flow&quot;</source>
        <translation>«&#xa0;Nuée et déferlante&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Sector Collapse Eruption&quot;</source>
        <translation>«&#xa0;Éruption avec effondrement de flanc&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Sediments&quot;</source>
        <translation>«&#xa0;Sédiments&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Silicic Lava&quot;</source>
        <translation>«&#xa0;Lave silicique&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Strombolian (Scoria) Eruption&quot;, or &quot;Diatreme Eruption&quot;</source>
        <translation>«&#xa0;Éruption strombolienne (scories)&#xa0;» ou «&#xa0;Éruption de diatrème&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Strombolian Tephra&quot;</source>
        <translation>«&#xa0;Téphra strombolien&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Venus Gravity&quot;</source>
        <translation>«&#xa0;Gravité de Vénus&#xa0;»</translation>
    </message>
    <message>
        <source>%1 Earth</source>
        <translation>%1 fois la Terre</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 m high and %2 km from the vent to its edge: %3&amp;deg; from the summit to the edge; the front of a single flow stands as steep as %4&amp;deg;</source>
        <translation>%1 m de haut et %2 km de la bouche à son bord : %3&amp;deg; du sommet au bord ; le front d&apos;une seule coulée atteint jusqu&apos;à %4&amp;deg;</translation>
    </message>
    <message>
        <source>%1 m high, %2 km from the vent to its foot; flanks of %3&amp;deg; on average, %4&amp;deg; at the steepest</source>
        <translation>%1 m de haut, %2 km de la bouche à son pied ; flancs de %3&amp;deg; en moyenne, %4&amp;deg; au plus raide</translation>
    </message>
    <message>
        <source>%1 m high; flanks of %2&amp;deg; on average, %3&amp;deg; at the steepest</source>
        <translation>%1 m de haut ; flancs de %2&amp;deg; en moyenne, %3&amp;deg; au plus raide</translation>
    </message>
    <message>
        <source>%1 makes a vertical fault and shows the Down Side list. A positive dip drops the right side, a negative dip the left side, and the fault plane leans: the edge of the block shifts by that many columns for every %2 m of throw. So %3 gives a fault plane at %4 degrees, %5 at about %6 degrees and %7 at about %8 degrees.</source>
        <translation>%1 donne une faille verticale et affiche la liste Côté qui s&apos;abaisse. Un pendage positif abaisse le côté droit, un pendage négatif le côté gauche, et le plan de faille s&apos;incline : le bord du compartiment se décale d&apos;autant de colonnes pour chaque tranche de %2 m de rejet. Ainsi, %3 donne un plan de faille à %4 degrés, %5 à environ %6 degrés et %7 à environ %8 degrés.</translation>
    </message>
    <message>
        <source>%1&amp;times;, %2&amp;times;, %3&amp;times; or %4&amp;times;: heights above the datum are drawn stretched, so that thin layers show. The readout, the measures and the elevation scale stay true. The choice is remembered from one start to the next; %5&amp;times; at first.</source>
        <translation>%1&amp;times;, %2&amp;times;, %3&amp;times; ou %4&amp;times; : les hauteurs au-dessus du niveau de référence sont dessinées étirées, pour que les couches minces se voient. La bulle du pointeur, les mesures et l&apos;échelle d&apos;altitude restent exacts. Le choix est mémorisé d&apos;un démarrage à l&apos;autre ; %5&amp;times; au départ.</translation>
    </message>
    <message>
        <source>(not in the legend)</source>
        <translation>(absent de la légende)</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Auto&quot;&gt;The automatic mode&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Auto&quot;&gt;Le mode automatique&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Contents&quot;&gt;Retour au sommaire&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Exercises&quot;&gt;Reading the rocks&lt;/a&gt;: exercises for students, and &lt;a href=&quot;#Teachers&quot;&gt;setting an exercise&lt;/a&gt; for teachers</source>
        <translation>&lt;a href=&quot;#Exercises&quot;&gt;Lire les roches&lt;/a&gt; : des exercices pour les élèves, et &lt;a href=&quot;#Teachers&quot;&gt;préparer un exercice&lt;/a&gt; pour les enseignants</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Files&quot;&gt;Files&lt;/a&gt;, &lt;a href=&quot;#Pictures&quot;&gt;pictures&lt;/a&gt; and &lt;a href=&quot;#Printing&quot;&gt;printing&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Files&quot;&gt;Fichiers&lt;/a&gt;, &lt;a href=&quot;#Pictures&quot;&gt;images&lt;/a&gt; et &lt;a href=&quot;#Printing&quot;&gt;impression&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#History&quot;&gt;The section&apos;s history and the time view&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#History&quot;&gt;L&apos;historique de la coupe et la vue temporelle&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Lesson&quot;&gt;A first lesson, step by step&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Lesson&quot;&gt;Une première leçon, pas à pas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Measures&quot;&gt;Measuring the section&lt;/a&gt;, and &lt;a href=&quot;howreal.html#HowReal&quot;&gt;how real is it?&lt;/a&gt;: the program beside real volcanoes</source>
        <translation>&lt;a href=&quot;#Measures&quot;&gt;Mesurer la coupe&lt;/a&gt;, et &lt;a href=&quot;howreal.html#HowReal&quot;&gt;est-ce réaliste ?&lt;/a&gt; : le programme face aux volcans réels</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Options&quot;&gt;The Options menu&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Options&quot;&gt;Le menu Options&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Parameters&quot;&gt;The parameter panels&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Parameters&quot;&gt;Les panneaux de paramètres&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Reading&quot;&gt;Reading the section&lt;/a&gt;: what lies under the pointer, a drill core, the elevation scale and the layer boundaries</source>
        <translation>&lt;a href=&quot;#Reading&quot;&gt;Lire la coupe&lt;/a&gt; : ce qui se trouve sous le pointeur, une carotte, l&apos;échelle d&apos;altitude et les limites des couches</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Running&quot;&gt;Running an eruption: choose, set, OK, Erupt, Halt&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Running&quot;&gt;Lancer une éruption : choisir, régler, OK, Éruption, Arrêter&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Section&quot;&gt;What the section shows&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Section&quot;&gt;Ce que montre la coupe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Starting&quot;&gt;Starting and leaving the program&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Starting&quot;&gt;Démarrer et quitter le programme&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Undo&quot;&gt;Undo and Redo&lt;/a&gt;, and &lt;a href=&quot;#Keyboard&quot;&gt;working with the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Undo&quot;&gt;Annuler et Rétablir&lt;/a&gt;, et &lt;a href=&quot;#Keyboard&quot;&gt;travailler au clavier&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;tovan.html#Contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;tovan.html#Contents&quot;&gt;Retour au sommaire&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Animation&quot;&gt;&lt;/a&gt;Recording an animation</source>
        <translation>&lt;a name=&quot;Animation&quot;&gt;&lt;/a&gt;Enregistrer une animation</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Auto&quot;&gt;&lt;/a&gt;The automatic mode</source>
        <translation>&lt;a name=&quot;Auto&quot;&gt;&lt;/a&gt;Le mode automatique</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Calderas&quot;&gt;&lt;/a&gt;Calderas</source>
        <translation>&lt;a name=&quot;Calderas&quot;&gt;&lt;/a&gt;Caldeiras</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Collapse&quot;&gt;&lt;/a&gt;Sector collapse and debris avalanches</source>
        <translation>&lt;a name=&quot;Collapse&quot;&gt;&lt;/a&gt;Effondrement de flanc et avalanches de débris</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Contents&quot;&gt;&lt;/a&gt;Tovan: a volcano in cross-section</source>
        <translation>&lt;a name=&quot;Contents&quot;&gt;&lt;/a&gt;Tovan : un volcan en coupe</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Diatreme&quot;&gt;&lt;/a&gt;Diatremes and maars</source>
        <translation>&lt;a name=&quot;Diatreme&quot;&gt;&lt;/a&gt;Diatrèmes et maars</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Dome&quot;&gt;&lt;/a&gt;Silicic lava domes</source>
        <translation>&lt;a name=&quot;Dome&quot;&gt;&lt;/a&gt;Dômes de lave silicique</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Erosion&quot;&gt;&lt;/a&gt;Erosion</source>
        <translation>&lt;a name=&quot;Erosion&quot;&gt;&lt;/a&gt;Érosion</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;EruptionPanel&quot;&gt;&lt;/a&gt;The eruption panel</source>
        <translation>&lt;a name=&quot;EruptionPanel&quot;&gt;&lt;/a&gt;Le panneau d&apos;éruption</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Exercises&quot;&gt;&lt;/a&gt;Reading the rocks</source>
        <translation>&lt;a name=&quot;Exercises&quot;&gt;&lt;/a&gt;Lire les roches</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Faulting&quot;&gt;&lt;/a&gt;Faulting</source>
        <translation>&lt;a name=&quot;Faulting&quot;&gt;&lt;/a&gt;Faillage</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;Files&quot;&gt;&lt;/a&gt;Fichiers</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Flows&quot;&gt;&lt;/a&gt;Pyroclastic flows and surges (Pyroclastic Flow/Surge)</source>
        <translation>&lt;a name=&quot;Flows&quot;&gt;&lt;/a&gt;Écoulements et déferlantes pyroclastiques (Écoulement/déferlante pyroclastique)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Heim&quot;&gt;&lt;/a&gt;The Heim coefficient</source>
        <translation>&lt;a name=&quot;Heim&quot;&gt;&lt;/a&gt;Le coefficient de Heim</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;History&quot;&gt;&lt;/a&gt;The section&apos;s history and the time view</source>
        <translation>&lt;a name=&quot;History&quot;&gt;&lt;/a&gt;L&apos;historique de la coupe et la vue temporelle</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;HowReal&quot;&gt;&lt;/a&gt;How real is it?</source>
        <translation>&lt;a name=&quot;HowReal&quot;&gt;&lt;/a&gt;Est-ce réaliste ?</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Keyboard&quot;&gt;&lt;/a&gt;Working with the keyboard</source>
        <translation>&lt;a name=&quot;Keyboard&quot;&gt;&lt;/a&gt;Travailler au clavier</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Lava&quot;&gt;&lt;/a&gt;Basaltic lava (Hawaiian eruptions)</source>
        <translation>&lt;a name=&quot;Lava&quot;&gt;&lt;/a&gt;Lave basaltique (éruptions hawaïennes)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Lesson&quot;&gt;&lt;/a&gt;A first lesson, step by step</source>
        <translation>&lt;a name=&quot;Lesson&quot;&gt;&lt;/a&gt;Une première leçon, pas à pas</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Measures&quot;&gt;&lt;/a&gt;Measuring the section</source>
        <translation>&lt;a name=&quot;Measures&quot;&gt;&lt;/a&gt;Mesurer la coupe</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Options&quot;&gt;&lt;/a&gt;The Options menu</source>
        <translation>&lt;a name=&quot;Options&quot;&gt;&lt;/a&gt;Le menu Options</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Parameters&quot;&gt;&lt;/a&gt;The parameter panels</source>
        <translation>&lt;a name=&quot;Parameters&quot;&gt;&lt;/a&gt;Les panneaux de paramètres</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Pictures&quot;&gt;&lt;/a&gt;Pictures</source>
        <translation>&lt;a name=&quot;Pictures&quot;&gt;&lt;/a&gt;Images</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Plinian&quot;&gt;&lt;/a&gt;Plinian eruptions and fall deposits</source>
        <translation>&lt;a name=&quot;Plinian&quot;&gt;&lt;/a&gt;Éruptions pliniennes et dépôts de retombée</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Printing&quot;&gt;&lt;/a&gt;Printing</source>
        <translation>&lt;a name=&quot;Printing&quot;&gt;&lt;/a&gt;Impression</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Reading&quot;&gt;&lt;/a&gt;Reading the section</source>
        <translation>&lt;a name=&quot;Reading&quot;&gt;&lt;/a&gt;Lire la coupe</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Running&quot;&gt;&lt;/a&gt;Running an eruption</source>
        <translation>&lt;a name=&quot;Running&quot;&gt;&lt;/a&gt;Lancer une éruption</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Section&quot;&gt;&lt;/a&gt;What the section shows</source>
        <translation>&lt;a name=&quot;Section&quot;&gt;&lt;/a&gt;Ce que montre la coupe</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Starting&quot;&gt;&lt;/a&gt;Starting and leaving the program</source>
        <translation>&lt;a name=&quot;Starting&quot;&gt;&lt;/a&gt;Lancer et quitter le programme</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Strombolian&quot;&gt;&lt;/a&gt;Strombolian eruptions and scoria cones</source>
        <translation>&lt;a name=&quot;Strombolian&quot;&gt;&lt;/a&gt;Éruptions stromboliennes et cônes de scories</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Teachers&quot;&gt;&lt;/a&gt;Setting an exercise (for teachers)</source>
        <translation>&lt;a name=&quot;Teachers&quot;&gt;&lt;/a&gt;Préparer un exercice (pour les enseignants)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;TectonicPanel&quot;&gt;&lt;/a&gt;The tectonic panel</source>
        <translation>&lt;a name=&quot;TectonicPanel&quot;&gt;&lt;/a&gt;Le panneau tectonique</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Undo&quot;&gt;&lt;/a&gt;Undo and Redo</source>
        <translation>&lt;a name=&quot;Undo&quot;&gt;&lt;/a&gt;Annuler et Rétablir</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Zoom&quot;&gt;&lt;/a&gt;Large text for a projector</source>
        <translation>&lt;a name=&quot;Zoom&quot;&gt;&lt;/a&gt;Du texte agrandi pour un vidéoprojecteur</translation>
    </message>
    <message>
        <source>&lt;b&gt;A drill core anywhere.&lt;/b&gt; Click the section, and a window &quot;Drill Core at %1 km&quot; shows the column clicked as a borehole would: on the left a strip log drawn to scale, each layer a band in its colour from the surface down to the basement, with heights in metres beside it; on the right a table of each layer&apos;s number, kind, top (m) and thickness (m). Layers with no thickness in that column are left out. Heights and thicknesses are given to a tenth of a metre, so a film thinner than %2 cm, which the picture still draws a pixel high, shows as %3; the thicknesses add up to the height of the surface. Select a row to mark its band in the strip; where two bands of one colour meet, a thin black line parts them. &lt;span class=&quot;ui&quot;&gt;Copy&lt;/span&gt; (or Ctrl+C) puts the table on the clipboard as CSV, a header line &quot;Layer,Kind,Top (m),Thickness (m)&quot; and one line a row, ready for a spreadsheet. The basement&apos;s row gives only its top: the model does not know how deep it goes.</source>
        <translation>&lt;b&gt;Une carotte n&apos;importe où.&lt;/b&gt; Cliquez dans la coupe : une fenêtre «&#xa0;Carotte à %1 km&#xa0;» montre la colonne cliquée comme le ferait un forage. À gauche, un log stratigraphique dessiné à l&apos;échelle, où chaque couche forme une bande de sa couleur, de la surface jusqu&apos;au socle, avec les hauteurs en mètres à côté ; à droite, un tableau qui donne pour chaque couche son numéro, sa nature, son toit (m) et son épaisseur (m). Les couches sans épaisseur dans cette colonne sont omises. Hauteurs et épaisseurs sont données au dixième de mètre : une pellicule de moins de %2 cm, que l&apos;image dessine pourtant sur un pixel de haut, apparaît donc comme %3 ; la somme des épaisseurs est égale à la hauteur de la surface. Sélectionnez une ligne pour marquer sa bande dans le log ; là où deux bandes de même couleur se touchent, un fin trait noir les sépare. &lt;span class=&quot;ui&quot;&gt;Copier&lt;/span&gt; (ou Ctrl+C) place le tableau dans le presse-papiers au format CSV, avec une ligne d&apos;en-tête «&#xa0;Couche,Nature,Toit (m),Épaisseur (m)&#xa0;» puis une ligne par ligne du tableau, prêt pour un tableur. La ligne du socle ne donne que son toit : le modèle ne sait pas jusqu&apos;à quelle profondeur il descend.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A fall deposit.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Plinian&lt;/span&gt;, location %1, strength %2, wind %3, OK, Erupt. Halt after a few bursts. The new layer drapes the cone and the shield and thins away from the vent, faster upwind than downwind.</source>
        <translation>&lt;b&gt;Un dépôt de retombée.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Plinienne&lt;/span&gt;, position %1, intensité %2, vent %3, OK, Éruption. Arrêter après quelques salves. La nouvelle couche drape le cône et le bouclier et s&apos;amincit en s&apos;éloignant de la bouche éruptive, plus vite au vent que sous le vent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A landslide.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Sector Collapse&lt;/span&gt;, scarp top at the summit of the cone (about %1), scarp base on its right flank (about %2), Heim coefficient %3, OK, Collapse.</source>
        <translation>&lt;b&gt;Un glissement de terrain.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Effondrement de flanc&lt;/span&gt;, haut de l&apos;escarpement au sommet du cône (vers %1), pied de l&apos;escarpement sur son flanc droit (vers %2), coefficient de Heim %3, OK, Effondrer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A new flow.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Basaltic Lava&lt;/span&gt;, location %1, OK, Erupt. Halt after %2 to %3 bursts. Watch the flow run down the slope of the old volcano and spread over the flat ground beyond its foot. Then &lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Undo&lt;/span&gt;, try location %4, and compare.</source>
        <translation>&lt;b&gt;Une nouvelle coulée.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Lave basaltique&lt;/span&gt;, position %1, OK, Éruption. Arrêter après %2 à %3 salves. Regardez la coulée descendre la pente du vieux volcan et s&apos;étaler sur le terrain plat au-delà de son pied. Puis &lt;span class=&quot;ui&quot;&gt;Édition &amp;gt; Annuler&lt;/span&gt;, essayez la position %4, et comparez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A scoria cone.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Strombolian&lt;/span&gt;, location %1, strength %2, wind %3, OK, Erupt. Halt after about %4 bursts. Compare the steep flanks of the cone with the shield beneath it. Try again with a wind of %5 and see the cone lean.</source>
        <translation>&lt;b&gt;Un cône de scories.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Strombolienne&lt;/span&gt;, position %1, intensité %2, vent %3, OK, Éruption. Arrêter après environ %4 salves. Comparez les flancs raides du cône avec le bouclier sur lequel il repose. Recommencez avec un vent de %5 et regardez le cône pencher.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A volcano to start from.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open Sample&lt;/span&gt;. Find a lava shield, a dome, a scoria cone, a Plinian fall, a pyroclastic sheet, the yellow sediments, the magenta neck of the diatreme at %1 km and the white avalanche near %2 km. Which of them is youngest? The red marks in the basement show the vents.</source>
        <translation>&lt;b&gt;Un volcan pour commencer.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Ouvrir l&apos;exemple&lt;/span&gt;. Repérez un bouclier de lave, un dôme, un cône de scories, une retombée plinienne, une nappe pyroclastique, les sédiments jaunes, le neck magenta du diatrème à %1 km et l&apos;avalanche blanche près de %2 km. Lequel est le plus récent ? Les marques rouges dans le socle montrent les bouches éruptives.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animation.&lt;/b&gt; Flying particles, eruption columns, ash clouds and avalanche dust are drawn over the section while they move, and leave trails. The layers themselves are always drawn from the model, so Options &amp;gt; Screen Refresh (or the end of the eruption) clears the trails and shows exactly what was deposited.</source>
        <translation>&lt;b&gt;Animation.&lt;/b&gt; Les particules projetées, les colonnes éruptives, les nuages de cendres et la poussière des avalanches sont dessinés par-dessus la coupe pendant qu&apos;ils se déplacent, et laissent des traînées. Les couches elles-mêmes sont toujours dessinées d&apos;après le modèle : Options &amp;gt; Rafraîchissement de l&apos;écran (ou la fin de l&apos;éruption) efface donc les traînées et montre exactement ce qui a été déposé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caldera Style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Type de caldeira&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caldera&lt;/b&gt;</source>
        <translation>&lt;b&gt;Caldeira&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose.&lt;/b&gt; Pick an eruption kind from the &lt;span class=&quot;ui&quot;&gt;Parameters&lt;/span&gt; menu. Its panel opens below the section in place of the legend, and the message line asks for its parameters, for example &quot;Choose Strombolian Parameters&quot;.</source>
        <translation>&lt;b&gt;Choisir.&lt;/b&gt; Choisissez un type d&apos;éruption dans le menu &lt;span class=&quot;ui&quot;&gt;Paramètres&lt;/span&gt;. Son panneau s&apos;ouvre sous la coupe à la place de la légende, et la ligne des messages demande ses paramètres, par exemple «&#xa0;Choisissez les paramètres de l&apos;éruption strombolienne&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; hides the panel and shows the legend.</source>
        <translation>&lt;b&gt;Fermer&lt;/b&gt; masque le panneau et affiche la légende.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; hides the panel and shows the legend. What OK confirmed stays in force.</source>
        <translation>&lt;b&gt;Fermer&lt;/b&gt; masque le panneau et affiche la légende. Ce que OK a confirmé reste en vigueur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Datum and basement.&lt;/b&gt; The dark blue strip at the bottom is the basement, the old crust on which the volcanoes are built. Its top edge is the datum, height %1. Everything above it is laid down by the eruptions. Faults never push a layer below the datum.</source>
        <translation>&lt;b&gt;Niveau de référence et socle.&lt;/b&gt; La bande bleu foncé, en bas, est le socle, la vieille croûte sur laquelle les volcans sont construits. Son bord supérieur est le niveau de référence, d&apos;altitude %1. Tout ce qui se trouve au-dessus a été déposé par les éruptions. Les failles ne font jamais descendre une couche sous le niveau de référence.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Diatreme&lt;/b&gt;</source>
        <translation>&lt;b&gt;Diatrème&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dip (-%1 to %2)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pendage (-%1 à %2)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Directed Blast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Explosion dirigée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Directed blast.&lt;/b&gt; On %1 May %2 the north flank of Mount St Helens slid away and suddenly released the pressure on the magma inside. The explosion went sideways, and a blast of hot ash and rock flattened the forest over about %3 square kilometres north of the volcano. With &lt;span class=&quot;ui&quot;&gt;Directed Blast&lt;/span&gt; checked, Tovan throws the flows to one side, away from the highest ground within %4 km of the vent; the other side gets only a short spill, and the ash cloud does not drift.</source>
        <translation>&lt;b&gt;Explosion dirigée.&lt;/b&gt; Le %1 mai %2, le flanc nord du mont Saint Helens a glissé et a brusquement libéré la pression qui s&apos;exerçait sur le magma à l&apos;intérieur. L&apos;explosion est partie de côté, et un souffle de cendres et de roches brûlantes a couché la forêt sur environ %3 kilomètres carrés au nord du volcan. Quand &lt;span class=&quot;ui&quot;&gt;Explosion dirigée&lt;/span&gt; est cochée, Tovan projette les écoulements d&apos;un seul côté, à l&apos;opposé du terrain le plus élevé dans un rayon de %4 km autour de la bouche ; l&apos;autre côté ne reçoit qu&apos;un court débordement, et le nuage de cendres ne dérive pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Down Side&lt;/b&gt;</source>
        <translation>&lt;b&gt;Côté qui s&apos;abaisse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Elevation Scale and Layer Boundaries.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Elevation Scale&lt;/span&gt; draws a metre scale up the left edge of the section, a tick every %1 m and a label every %2 m. &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Layer Boundaries&lt;/span&gt; draws a black line one pixel wide where two layers meet: along the top of a layer that another covers, and up the side of an older layer beside a younger one, so that two flows of the same colour can be told apart. A layer too thin to keep a pixel of its own beside the line gets none, so that the line never hides a layer; the surface needs none, as the sky marks it. Both are off at first, so that the picture is the section alone; Tovan remembers them from one start to the next. File &amp;gt; Export Picture draws them too (black on white paper), and so does printing.</source>
        <translation>&lt;b&gt;Échelle d&apos;altitude et Limites des couches.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Échelle d&apos;altitude&lt;/span&gt; dessine une échelle en mètres le long du bord gauche de la coupe, avec un trait tous les %1 m et une valeur tous les %2 m. &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Limites des couches&lt;/span&gt; trace une ligne noire d&apos;un pixel de large là où deux couches se touchent : le long du toit d&apos;une couche qu&apos;une autre recouvre, et sur le flanc d&apos;une couche plus ancienne voisine d&apos;une plus récente, pour que l&apos;on puisse distinguer deux coulées de même couleur. Une couche trop mince pour garder un pixel à elle à côté de la ligne n&apos;en reçoit pas, afin que la ligne ne masque jamais une couche ; la surface n&apos;en a pas besoin, puisque le ciel la marque. Les deux options sont désactivées au départ, pour que l&apos;image montre la coupe seule ; Tovan s&apos;en souvient d&apos;un démarrage à l&apos;autre. Fichier &amp;gt; Exporter l&apos;image les dessine aussi (en noir sur papier blanc), de même que l&apos;impression.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Erupt.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;Erupt&lt;/span&gt; (or Enter). The menus and the panel grey out. The dike rises to the surface, then the eruption runs burst after burst, each burst adding to the new layer.</source>
        <translation>&lt;b&gt;Éruption.&lt;/b&gt; Appuyez sur &lt;span class=&quot;ui&quot;&gt;Éruption&lt;/span&gt; (ou Entrée). Les menus et le panneau sont grisés. Le dyke monte jusqu&apos;à la surface, puis l&apos;éruption se déroule salve après salve, chaque salve s&apos;ajoutant à la nouvelle couche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eruption kinds&lt;/b&gt;: which of the five kinds the automatic cycle uses may occur (all of them at first). Where the cycle&apos;s table would choose a kind left out, it draws again.</source>
        <translation>&lt;b&gt;Types d&apos;éruption&lt;/b&gt; : lesquels des cinq types utilisés par le cycle automatique peuvent se produire (tous au départ). Là où la table du cycle choisirait un type exclu, elle tire de nouveau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Normal&lt;/b&gt; and &lt;b&gt;Slow&lt;/b&gt; set how much simulated time passes between two drawn positions of a particle: %1 times, %2 time or %3 times the normal step. Fast draws fewer, coarser steps and finishes sooner; Slow shows the flight in fine detail. Each step is shown for one frame of the screen, about a sixtieth of a second: at Normal speed a Strombolian burst takes under a second and a Plinian burst a few seconds, at Slow about three times as long and at Fast a third. Fast also cuts to a third the short pauses with which the dike, the lava flows and the erosion cycles are drawn, and turns sound off. Normal and Slow draw lava at the same pace. The bottom bar shows &quot;Fast Speed&quot;, &quot;Normal Speed&quot; or &quot;Slow Speed&quot;.</source>
        <translation>&lt;b&gt;Rapide&lt;/b&gt;, &lt;b&gt;Normale&lt;/b&gt; et &lt;b&gt;Lente&lt;/b&gt; règlent combien de temps simulé s&apos;écoule entre deux positions dessinées d&apos;une particule : %1 fois, %2 fois ou %3 fois le pas normal. Rapide dessine des pas moins nombreux et plus grossiers et finit plus tôt ; Lente montre le vol en détail. Chaque pas est affiché pendant une image de l&apos;écran, environ un soixantième de seconde : en vitesse normale, une salve strombolienne dure moins d&apos;une seconde et une salve plinienne quelques secondes, en vitesse lente environ trois fois plus et en vitesse rapide trois fois moins. Rapide réduit aussi au tiers les courtes pauses avec lesquelles sont dessinés le dyke, les coulées de lave et les cycles d&apos;érosion, et coupe le son. Normale et Lente dessinent la lave au même rythme. La barre du bas indique «&#xa0;Vitesse rapide&#xa0;», «&#xa0;Vitesse normale&#xa0;» ou «&#xa0;Vitesse lente&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faults and erosion&lt;/b&gt;: whether faulting and erosion intervals may occur.</source>
        <translation>&lt;b&gt;Failles et érosion&lt;/b&gt; : si des intervalles de faillage et d&apos;érosion peuvent se produire.</translation>
    </message>
    <message>
        <source>&lt;b&gt;From the keyboard.&lt;/b&gt; Tab to the section: a dotted line marks the column chosen, at first the vent&apos;s. Left and Right move it by one column (%1 m), with Shift by one kilometre; Home and End go to the edges. The box beside it tells what lies at the column&apos;s surface. Space drills the chosen column. Enter still presses the default button, as anywhere in the window.</source>
        <translation>&lt;b&gt;Au clavier.&lt;/b&gt; Atteignez la coupe avec Tab : une ligne pointillée marque la colonne choisie, au départ celle de la bouche éruptive. Les flèches Gauche et Droite la déplacent d&apos;une colonne (%1 m), et d&apos;un kilomètre avec Maj ; Début et Fin vont aux bords. La bulle à côté indique ce qui se trouve à la surface de la colonne. Espace fore la colonne choisie. Entrée appuie toujours sur le bouton par défaut, comme partout dans la fenêtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halt.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;Halt&lt;/span&gt; when the volcano has grown enough. The eruption stops at the next safe point: a lava flow at its next step, an explosive eruption when the particles of the burst in flight have landed, a landslide after its current sweep. The section is redrawn and the dike cools, row by row; under a tall volcano that takes a while, and the message line says so: press Halt (or Escape) again to have the rest of the dike drawn at once. Then the message line reads &quot;Select Parameters or Continue with&quot; followed by the kind, for example &quot;Strombolian Eruption&quot;.</source>
        <translation>&lt;b&gt;Arrêter.&lt;/b&gt; Appuyez sur &lt;span class=&quot;ui&quot;&gt;Arrêter&lt;/span&gt; quand le volcan a assez grandi. L&apos;éruption s&apos;arrête au prochain point sûr : une coulée de lave à son pas suivant, une éruption explosive quand les particules de la salve en vol ont atterri, un glissement de terrain après son balayage en cours. La coupe est redessinée et le dyke refroidit, rangée par rangée ; sous un grand volcan, cela prend un moment, et la ligne des messages l&apos;indique : appuyez de nouveau sur Arrêter (ou Échap) pour faire dessiner d&apos;un coup le reste du dyke. La ligne des messages affiche alors «&#xa0;Choisissez les paramètres ou poursuivez :&#xa0;» suivi du type, par exemple «&#xa0;Éruption strombolienne&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Heim Coef.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Coef. Heim&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep it.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; under a name of your own, and &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Export Picture&lt;/span&gt; on white for a worksheet.</source>
        <translation>&lt;b&gt;Gardez-la.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Enregistrer&lt;/span&gt; sous un nom de votre choix, et &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Exporter l&apos;image&lt;/span&gt; sur fond blanc pour une fiche d&apos;exercices.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Layers and colours.&lt;/b&gt; Each eruption, landslide or spell of erosion adds one layer, drawn in the colour of its kind. Two eruptions of the same kind in a row get different colours, so that stacked flows can be told apart. The section holds at most %1 layers. The legend below the section (Options &amp;gt; Show Legend) names the colours; its captions read as shown here:</source>
        <translation>&lt;b&gt;Couches et couleurs.&lt;/b&gt; Chaque éruption, glissement de terrain ou épisode d&apos;érosion ajoute une couche, dessinée dans la couleur de sa nature. Deux éruptions du même type à la suite reçoivent des couleurs différentes, pour que l&apos;on puisse distinguer des coulées empilées. La coupe contient au plus %1 couches. La légende sous la coupe (Options &amp;gt; Afficher la légende) nomme les couleurs ; ses intitulés se lisent comme ici :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Level&lt;/b&gt;: &lt;i&gt;Section&lt;/i&gt; shows the whole final section; &lt;i&gt;Boreholes&lt;/i&gt; covers it, and the student drills at most the number of cores you choose (%1 to %2).</source>
        <translation>&lt;b&gt;Niveau&lt;/b&gt; : &lt;i&gt;Coupe&lt;/i&gt; montre toute la coupe finale ; &lt;i&gt;Forages&lt;/i&gt; la masque, et l&apos;élève fore au plus le nombre de carottes que vous choisissez (de %1 à %2).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Location (km)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Position (km)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Magnitude&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rejet&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mazama type.&lt;/b&gt; About %1,%2 years ago Mount Mazama, a large composite volcano in Oregon, erupted some %3 cubic kilometres of magma as Plinian fall and pyroclastic flows. Its summit collapsed into a basin about %4 by %5 km, which now holds Crater Lake, %6 m deep, the deepest lake in the United States. A Mazama-type caldera is the collapse of a cone: narrow and steep-walled.</source>
        <translation>&lt;b&gt;Type Mazama.&lt;/b&gt; Il y a environ %1&amp;nbsp;%2 ans, le mont Mazama, un grand volcan composite de l&apos;Oregon, a émis quelque %3 kilomètres cubes de magma en retombées pliniennes et en écoulements pyroclastiques. Son sommet s&apos;est effondré en une dépression d&apos;environ %4 sur %5 km, qui abrite aujourd&apos;hui Crater Lake, profond de %6 m, le lac le plus profond des États-Unis. Une caldeira de type Mazama est l&apos;effondrement d&apos;un cône : elle est étroite et à parois raides.</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;OK&lt;/span&gt;. It checks the values, limits them to their ranges and writes the limited values back into the boxes, names the eruption in the message line and enables Erupt. A location outside the section is refused with a message; correct it and press OK again.</source>
        <translation>&lt;b&gt;OK.&lt;/b&gt; Appuyez sur &lt;span class=&quot;ui&quot;&gt;OK&lt;/span&gt;. Le programme vérifie les valeurs, les ramène dans leurs plages et réécrit les valeurs ainsi limitées dans les cases, nomme l&apos;éruption dans la ligne des messages et active Éruption. Une position hors de la coupe est refusée avec un message ; corrigez-la et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt; checks the locations and the particle count, limits the strength, the Heim coefficient and the particle count, writes the limited values back into their boxes, checks the caldera style, names the eruption in the message line and enables Erupt:</source>
        <translation>&lt;b&gt;OK&lt;/b&gt; vérifie les positions et le nombre de particules, ramène dans leurs limites l&apos;intensité, le coefficient de Heim et le nombre de particules, réécrit les valeurs limitées dans leurs cases, vérifie le type de caldeira, nomme l&apos;éruption dans la ligne des messages et active Éruption :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Particles&lt;/b&gt;</source>
        <translation>&lt;b&gt;Particules&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Patterns.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Patterns&lt;/span&gt; draws every deposit with a texture of its own as well as its colour, so that the kinds can be told apart by a reader who does not see the colours apart, and on a greyscale photocopy: dots for fall tephra (small and close for Plinian pumice, larger and further apart for Strombolian scoria), short level dashes for mafic lava and short upright ones for silicic lava, long streaks for pyroclastic flows and surges, outlined blocks for the avalanche, fine level lines for sediments and small crosses for diatreme fill. The ink is black on a light colour and white on a dark one. The textures are fixed to the section, not to a layer, so they stay in place when a layer is laid over them, and they are only drawn: the section that is saved is the same with or without them. The legend&apos;s swatches show them too, and so do File &amp;gt; Export Picture and printing. While an eruption runs, its deposit grows in its colour; the texture comes with the next redraw of the section, at the end of the run at the latest. Patterns are off at first, so that the picture is the section alone; Tovan remembers the choice from one start to the next.</source>
        <translation>&lt;b&gt;Motifs.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Motifs&lt;/span&gt; dessine chaque dépôt avec une texture qui lui est propre en plus de sa couleur, pour que les natures puissent être distinguées par un lecteur qui ne distingue pas les couleurs, ainsi que sur une photocopie en niveaux de gris : des points pour les téphras de retombée (petits et serrés pour les ponces pliniennes, plus gros et plus espacés pour les scories stromboliennes), de courts tirets horizontaux pour la lave mafique et de courts tirets verticaux pour la lave silicique, de longues traînées pour les écoulements et déferlantes pyroclastiques, des blocs cernés pour l&apos;avalanche, de fines lignes horizontales pour les sédiments et de petites croix pour le remplissage de diatrème. L&apos;encre est noire sur une couleur claire et blanche sur une couleur foncée. Les textures sont fixées à la coupe, non à une couche : elles restent donc en place quand une couche se dépose par-dessus. Elles sont seulement dessinées : la coupe enregistrée est la même avec ou sans elles. Les pastilles de la légende les montrent aussi, de même que Fichier &amp;gt; Exporter l&apos;image et l&apos;impression. Pendant une éruption, son dépôt croît dans sa couleur ; la texture apparaît au prochain redessin de la coupe, au plus tard à la fin du lancement. Les motifs sont désactivés au départ, pour que l&apos;image montre la coupe seule ; Tovan se souvient de ce choix d&apos;un démarrage à l&apos;autre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pyroclastic flows.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Pyroclastic Flow/Surge&lt;/span&gt;, location %1, Heim coefficient %2, OK, Erupt, Halt. Then the same with %3. The flows run farther and pond in the low ground, unlike the fall deposit.</source>
        <translation>&lt;b&gt;Des écoulements pyroclastiques.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Écoulement/déferlante pyroclastique&lt;/span&gt;, position %1, coefficient de Heim %2, OK, Éruption, Arrêter. Puis la même chose avec %3. Les écoulements vont plus loin et s&apos;accumulent dans les points bas, contrairement au dépôt de retombée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scale.&lt;/b&gt; The black picture is a vertical slice through the ground. The white scale bar along the bottom is marked in kilometres from %1 at the left edge to %2 km at the right edge, with a tick every kilometre and a long tick every %3 km. The section is made of %4 columns, each %5 m wide, so there are %6 columns to the kilometre. Heights are counted in steps of %7 m as well. Because both directions use the same unit, the picture is close to true scale: a slope that looks like %8 degrees on the screen is roughly %9 degrees in the model. Resizing the window stretches the picture to fill it.</source>
        <translation>&lt;b&gt;Échelle.&lt;/b&gt; L&apos;image noire est une tranche verticale du sous-sol. La barre d&apos;échelle blanche, en bas, est graduée en kilomètres, de %1 au bord gauche à %2 km au bord droit, avec un petit trait à chaque kilomètre et un grand trait tous les %3 km. La coupe est formée de %4 colonnes larges chacune de %5 m, soit %6 colonnes par kilomètre. Les hauteurs se comptent elles aussi par pas de %7 m. Comme les deux directions utilisent la même unité, l&apos;image est proche de l&apos;échelle réelle : une pente qui paraît de %8 degrés à l&apos;écran fait à peu près %9 degrés dans le modèle. Redimensionner la fenêtre étire l&apos;image pour qu&apos;elle la remplisse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scarp Base&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pied escarp.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scarp Top&lt;/b&gt;</source>
        <translation>&lt;b&gt;Haut escarp.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seed&lt;/b&gt;: a fresh one is offered; give the whole class the same seed and settings and every student gets the same section, on any machine.</source>
        <translation>&lt;b&gt;Graine&lt;/b&gt; : une nouvelle graine est proposée ; donnez à toute la classe la même graine et les mêmes réglages, et chaque élève obtient la même coupe, sur n&apos;importe quelle machine.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set.&lt;/b&gt; Type the vent location and the other values into the panel (see &lt;a href=&quot;#Parameters&quot;&gt;the parameter panels&lt;/a&gt;). Each edit greys out the Erupt button, so an eruption never starts from values that were not checked.</source>
        <translation>&lt;b&gt;Régler.&lt;/b&gt; Saisissez la position de la bouche éruptive et les autres valeurs dans le panneau (voir &lt;a href=&quot;#Parameters&quot;&gt;les panneaux de paramètres&lt;/a&gt;). Chaque modification grise le bouton Éruption : une éruption ne part donc jamais de valeurs qui n&apos;ont pas été vérifiées.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status bars.&lt;/b&gt; The bar above the section has two parts. On the left, the message line says what to do next (&quot;Select Erupt Parameters&quot;), which eruption is set up (&quot;Strombolian (Scoria) Eruption&quot;) or which file is being read or saved. On the right, the activity panel shows &quot;Dormant&quot; when nothing runs, &quot;Dike Intruding&quot; and &quot;Dike Cooling&quot; while the dike moves, the layer and burst count during an eruption (&quot;Phase: %1&amp;nbsp;&amp;nbsp;&amp;nbsp;Burst: %2&quot;), and &quot;(Halted)&quot; after you press Halt. The bar below the section shows the date, the time, the name of the file last read (&quot;No File Loaded&quot; at first), the mode (&quot;Manual Erupt&quot; or &quot;Auto Erupt&quot;), the speed and the gravity.</source>
        <translation>&lt;b&gt;Barres d&apos;état.&lt;/b&gt; La barre au-dessus de la coupe a deux parties. À gauche, la ligne des messages indique quoi faire ensuite («&#xa0;Choisissez les paramètres de l&apos;éruption&#xa0;»), quelle éruption est préparée («&#xa0;Éruption strombolienne (scories)&#xa0;») ou quel fichier est en cours de lecture ou d&apos;enregistrement. À droite, le panneau d&apos;activité affiche «&#xa0;En sommeil&#xa0;» quand rien ne se déroule, «&#xa0;Intrusion du dyke&#xa0;» et «&#xa0;Refroidissement du dyke&#xa0;» pendant que le dyke évolue, le numéro de la couche et celui de la salve pendant une éruption («&#xa0;Phase : %1&amp;nbsp;&amp;nbsp;&amp;nbsp;Salve : %2&#xa0;»), et «&#xa0;(Arrêté)&#xa0;» après que vous avez appuyé sur Arrêter. La barre sous la coupe affiche la date, l&apos;heure, le nom du dernier fichier lu («&#xa0;Aucun fichier chargé&#xa0;» au départ), le mode («&#xa0;Éruption manuelle&#xa0;» ou «&#xa0;Éruption automatique&#xa0;»), la vitesse et la gravité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Strength&lt;/b&gt;</source>
        <translation>&lt;b&gt;Intensité&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time passes.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, Faulting at %1 km, Magnitude %2, Dip %3, OK, Fault. Then Erosion, OK, Erode, and Halt after a while. Ask which layers survive best, and why.</source>
        <translation>&lt;b&gt;Le temps passe.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Tectonique&lt;/span&gt;, Faillage à %1 km, Rejet %2, Pendage %3, OK, Faille. Puis Érosion, OK, Éroder, et Arrêter au bout d&apos;un moment. Demandez quelles couches se conservent le mieux, et pourquoi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Topics&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rubriques&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Turns&lt;/b&gt;: how many turns of the automatic cycle write the history, %1 to %2. Each turn is one eruption, perhaps after a faulting or an erosion interval.</source>
        <translation>&lt;b&gt;Tours&lt;/b&gt; : combien de tours du cycle automatique écrivent l&apos;historique, de %1 à %2. Chaque tour est une éruption, éventuellement précédée d&apos;un intervalle de faillage ou d&apos;érosion.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Valles type.&lt;/b&gt; The Valles Caldera in New Mexico, about %1 km across, formed about %2 million years ago with the eruption of a large ignimbrite sheet. A wide block of the crust sank like a piston; no large cone was needed. Its floor later rose again in the middle as a resurgent dome.</source>
        <translation>&lt;b&gt;Type Valles.&lt;/b&gt; La caldeira de Valles, au Nouveau-Mexique, large d&apos;environ %1 km, s&apos;est formée il y a environ %2 millions d&apos;années lors de l&apos;émission d&apos;une grande nappe d&apos;ignimbrite. Un large bloc de croûte s&apos;est enfoncé comme un piston ; aucun grand cône n&apos;était nécessaire. Son plancher s&apos;est ensuite soulevé de nouveau en son centre, formant un dôme résurgent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vents and dikes.&lt;/b&gt; A short red mark in the basement strip stands under the vent of every layer, and a black line rises from the datum to the height at which that layer&apos;s vent lay: the feeder dike, the sheet of magma that fed the eruption and froze in place. The dike of the youngest layer is drawn thicker. While an eruption starts you see its dike rise in light red; when the eruption ends the dike cools and turns black inside the deposits and red in the basement.</source>
        <translation>&lt;b&gt;Bouches éruptives et dykes.&lt;/b&gt; Un petit trait rouge dans la bande du socle marque l&apos;aplomb de la bouche éruptive de chaque couche, et une ligne noire monte du niveau de référence jusqu&apos;à la hauteur où se trouvait la bouche de cette couche : c&apos;est le dyke nourricier, la lame de magma qui a alimenté l&apos;éruption et s&apos;est figée sur place. Le dyke de la couche la plus récente est dessiné plus épais. Au début d&apos;une éruption, vous voyez son dyke monter en rouge clair ; à la fin de l&apos;éruption, le dyke refroidit et devient noir dans les dépôts et rouge dans le socle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What lies under the pointer.&lt;/b&gt; Hold the pointer over the section and a small box beside it says where the pointer is: the distance from the left edge in km (to the column, %1 m wide) and the height above the datum in metres, for example &quot;%2 km, %3 m&quot;. Over a deposit a second line names the layer, its kind and its thickness in that column, as in &quot;Layer %4: Mafic Lava, %5 m thick&quot;; over the blue strip it says &quot;Basement&quot;; over the sky there is no second line. The box names what the picture shows under the pointer, so even a layer thinner than a pixel can be pointed at. Kinds are named as the legend names them; the magenta fill of a diatreme, which the legend has no row for, is &quot;Diatreme Fill&quot;, and a colour that no process uses (a file may carry one) is &quot;Unknown&quot;.</source>
        <translation>&lt;b&gt;Ce qui se trouve sous le pointeur.&lt;/b&gt; Maintenez le pointeur au-dessus de la coupe : une petite bulle à côté de lui indique où il se trouve, avec la distance au bord gauche en km (à la colonne près, large de %1 m) et la hauteur au-dessus du niveau de référence en mètres, par exemple «&#xa0;%2 km, %3 m&#xa0;». Au-dessus d&apos;un dépôt, une seconde ligne nomme la couche, sa nature et son épaisseur dans cette colonne, comme dans «&#xa0;Couche %4 : Lave mafique, %5 m d&apos;épaisseur&#xa0;» ; au-dessus de la bande bleue, elle indique «&#xa0;Socle&#xa0;» ; dans le ciel, il n&apos;y a pas de seconde ligne. La bulle nomme ce que l&apos;image montre sous le pointeur : on peut donc désigner même une couche plus mince qu&apos;un pixel. Les natures sont nommées comme dans la légende ; le remplissage magenta d&apos;un diatrème, qui n&apos;a pas de ligne dans la légende, s&apos;appelle «&#xa0;Remplissage de diatrème&#xa0;», et une couleur qu&apos;aucun processus n&apos;utilise (un fichier peut en contenir une) s&apos;appelle «&#xa0;Inconnu&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Which pairs count.&lt;/b&gt; A pair is counted only when the section itself can order it. The program looks down every column of the section (in the boreholes level, only the columns you drilled) and notes each unit that lies right on another one: the upper one is the younger. At a fault&apos;s trace it notes that the fault is younger than every unit it breaks there and older than every unit that lies across it. Then it follows these notes step by step: if A lies under B and B under C, A comes before C even where A and C never touch. A pair that no such chain joins, such as two deposits on opposite sides of the volcano that never touch, with no fault or layer between them to tell their ages apart, is not counted, whatever order you give it. A unit you leave out of your order loses every counted pair it is in.</source>
        <translation>&lt;b&gt;Quelles paires comptent.&lt;/b&gt; Une paire n&apos;est comptée que si la coupe elle-même permet de l&apos;ordonner. Le programme parcourt de haut en bas chaque colonne de la coupe (au niveau «&#xa0;Forages&#xa0;», seulement les colonnes que vous avez forées) et note chaque unité qui repose directement sur une autre : celle du dessus est la plus récente. Sur la trace d&apos;une faille, il note que la faille est plus récente que toutes les unités qu&apos;elle casse à cet endroit et plus ancienne que toutes celles qui la recouvrent. Puis il enchaîne ces constats de proche en proche : si A est sous B et B sous C, A vient avant C même là où A et C ne se touchent jamais. Une paire qu&apos;aucune chaîne de ce genre ne relie, comme deux dépôts situés sur des flancs opposés du volcan qui ne se touchent jamais, sans faille ni couche entre eux pour départager leurs âges, n&apos;est pas comptée, quel que soit l&apos;ordre que vous lui donnez. Une unité que vous laissez hors de votre classement perd toutes les paires comptées dont elle fait partie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wind Velocity&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vitesse du vent&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;order&lt;/b&gt;: the pairs of units in the right order, out of the pairs counted;</source>
        <translation>&lt;b&gt;ordre&lt;/b&gt; : les paires d&apos;unités dans le bon ordre, sur le nombre de paires comptées ;</translation>
    </message>
    <message>
        <source>&lt;b&gt;vents&lt;/b&gt;: the vents you marked within %1 km of the true vent, out of the vents marked;</source>
        <translation>&lt;b&gt;bouches&lt;/b&gt; : les bouches que vous avez marquées à moins de %1 km de la vraie bouche, sur le nombre de bouches marquées ;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;A shield and a dome after forty cycles of erosion, drawn by this copy of Tovan: the crests are worn down and the yellow sediments fill the ground at their feet.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Un bouclier et un dôme après quarante cycles d&apos;érosion, dessinés par cet exemplaire de Tovan : les crêtes sont usées et les sédiments jaunes comblent le terrain à leur pied.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Forty Strombolian bursts in a %1 m/s wind from the left, drawn by this copy of Tovan: a scoria cone with its crater, its downwind flank longer than the other.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Quarante salves stromboliennes par un vent de %1 m/s venant de la gauche, dessinées par cet exemplaire de Tovan : un cône de scories et son cratère, dont le flanc sous le vent est plus long que l&apos;autre.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Four Basaltic Lava eruptions from one vent, drawn by this copy of Tovan: each flow spreads over the one before, in alternating colours, and the shield grows wider and higher.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Quatre éruptions «&#xa0;Lave basaltique&#xa0;» depuis une même bouche, dessinées par cet exemplaire de Tovan : chaque coulée s&apos;étale sur la précédente, en couleurs alternées, et le bouclier s&apos;élargit et s&apos;élève.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Six Plinian bursts over a basaltic shield, drawn by this copy of Tovan: the pumice fall drapes the ground and thins away from the vent.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Six salves pliniennes sur un bouclier basaltique, dessinées par cet exemplaire de Tovan : la retombée de ponces drape le terrain et s&apos;amincit en s&apos;éloignant de la bouche.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;The time view of six events, drawn by this copy of Tovan: from the bottom, a basaltic flow (red), a Plinian fall (cyan), a second flow (magenta), a fault (its bar at %1 km), erosion, whose sediment (yellow) fills the hollows, and a caldera eruption (blue) whose caldera took what lay between %2 and %3 km.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;La vue temporelle de six événements, dessinée par cet exemplaire de Tovan : en partant du bas, une coulée basaltique (rouge), une retombée plinienne (cyan), une deuxième coulée (magenta), une faille (sa barre à %1 km), une érosion, dont le sédiment (jaune) comble les creux, et une éruption à caldeira (bleu) dont la caldeira a emporté ce qui se trouvait entre %2 et %3 km.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Two Silicic Lava eruptions on a thin basaltic flow, drawn by this copy of Tovan: short, thick flows heap up into steep domes over their vents.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Deux éruptions «&#xa0;Lave silicique&#xa0;» sur une mince coulée basaltique, dessinées par cet exemplaire de Tovan : des coulées courtes et épaisses s&apos;entassent en dômes raides au-dessus de leurs bouches.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Two basaltic flows and a dome, then a fault at %1 km with a throw of %2 and a dip of %3, drawn by this copy of Tovan: the block on the right of the fault has dropped.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Deux coulées basaltiques et un dôme, puis une faille à %1 km avec un rejet de %2 et un pendage de %3, dessinés par cet exemplaire de Tovan : le compartiment à droite de la faille s&apos;est abaissé.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Undo&lt;/span&gt; (Ctrl+Z) takes the section back to where it stood before the last run of Erupt, whatever it was: an eruption, a fault, an erosion, a collapse, or a whole automatic run (the history the &quot;a&quot; switch writes at start-up is one run too). &lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Redo&lt;/span&gt; (Ctrl+Shift+Z) goes forward again. Undo goes back up to %1 runs. The layers, the vent, the colour that the next layer of each kind gets and the status bar above the section come back as they were; the values in the parameter panel stay as you left them, so you can change one and erupt again from the same start. A new run after an Undo forgets what Redo could have brought back. File &amp;gt; New and File &amp;gt; Open start afresh, with nothing to undo. The Edit menu is greyed out while a run is in progress.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Édition &amp;gt; Annuler&lt;/span&gt; (Ctrl+Z) ramène la coupe là où elle en était avant le dernier lancement d&apos;Éruption, quel qu&apos;il ait été : une éruption, une faille, une érosion, un effondrement ou tout un lancement automatique (l&apos;historique qu&apos;écrit l&apos;option «&#xa0;a&#xa0;» au démarrage compte aussi pour un lancement). &lt;span class=&quot;ui&quot;&gt;Édition &amp;gt; Rétablir&lt;/span&gt; (Ctrl+Maj+Z) repart en avant. Annuler remonte jusqu&apos;à %1 lancements. Les couches, la bouche éruptive, la couleur que recevra la prochaine couche de chaque nature et la barre d&apos;état au-dessus de la coupe reviennent telles qu&apos;elles étaient ; les valeurs du panneau de paramètres restent telles que vous les avez laissées : vous pouvez donc en changer une et relancer l&apos;éruption à partir du même point de départ. Un nouveau lancement après une annulation oublie ce que Rétablir aurait pu ramener. Fichier &amp;gt; Nouveau et Fichier &amp;gt; Ouvrir repartent de zéro, sans rien à annuler. Le menu Édition est grisé pendant un lancement.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; New Exercise...&lt;/span&gt; asks for the exercise&apos;s settings:</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Nouvel exercice...&lt;/span&gt; demande les réglages de l&apos;exercice :</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Save Exercise...&lt;/span&gt; writes a small text file (&quot;.tvx&quot;) that holds the seed and the settings, not the answer: &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Open Exercise...&lt;/span&gt; opens the same exercise from it on any machine. &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Print Answer Key...&lt;/span&gt; prints the key: the whole section with every unit&apos;s letter and the true vents (in yellow), and the true order, oldest first, each unit with its event number and kind in the history and its vent. On a machine without a printer it writes the key as a PDF file. Printing the key ends the exercise, as Show Answer does.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Enregistrer l&apos;exercice...&lt;/span&gt; écrit un petit fichier texte («&#xa0;.tvx&#xa0;») qui contient la graine et les réglages, pas la réponse : &lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Ouvrir un exercice...&lt;/span&gt; ouvre à partir de ce fichier le même exercice sur n&apos;importe quelle machine. &lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Imprimer le corrigé...&lt;/span&gt; imprime le corrigé : toute la coupe avec la lettre de chaque unité et les vraies bouches (en jaune), et l&apos;ordre véritable, la plus ancienne d&apos;abord, chaque unité avec son numéro d&apos;événement et sa nature dans l&apos;historique, et sa bouche. Sur une machine sans imprimante, il écrit le corrigé dans un fichier PDF. Imprimer le corrigé termine l&apos;exercice, comme le fait Afficher la réponse.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Exit&lt;/span&gt; or closing the window first asks whether to save a section that has changed (see &lt;a href=&quot;#Files&quot;&gt;files&lt;/a&gt;); Cancel keeps the program open. Then it saves the window&apos;s place and size, shows the title picture for up to %1 seconds (click to skip) and closes this help window.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Quitter&lt;/span&gt; ou la fermeture de la fenêtre demande d&apos;abord s&apos;il faut enregistrer une coupe modifiée (voir &lt;a href=&quot;#Files&quot;&gt;les fichiers&lt;/a&gt;) ; Annuler laisse le programme ouvert. Ensuite, le programme enregistre la position et la taille de la fenêtre, affiche l&apos;image de titre pendant %1 secondes au plus (cliquez pour la passer) et ferme cette fenêtre d&apos;aide.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Export Picture&lt;/span&gt; saves the section as a picture file, for a worksheet or a presentation. Give the file a name ending in .png (a picture made of pixels) or .svg (a drawing that stays sharp at any size); a name without an ending gets .png. Choose its width and height in pixels (%1 to %2 each; %3 by %4 gives one pixel to every column and every %5 m of height) and its background: black, as on the screen, or white, which saves ink on a printer. On white the km labels are black; the layers keep their colours. The picture shows the section as it was last drawn, without the trails of the animation, and with the elevation scale and the layer boundaries when they are on.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Exporter l&apos;image&lt;/span&gt; enregistre la coupe dans un fichier image, pour une fiche d&apos;exercices ou une présentation. Donnez au fichier un nom qui se termine par .png (une image faite de pixels) ou .svg (un dessin qui reste net à toute taille) ; un nom sans extension reçoit .png. Choisissez sa largeur et sa hauteur en pixels (de %1 à %2 chacune ; %3 sur %4 donne un pixel à chaque colonne et à chaque tranche de %5 m de hauteur) et son fond : noir, comme à l&apos;écran, ou blanc, qui économise l&apos;encre de l&apos;imprimante. Sur fond blanc, les graduations en km sont noires ; les couches gardent leurs couleurs. L&apos;image montre la coupe telle qu&apos;elle a été dessinée en dernier, sans les traînées de l&apos;animation, avec l&apos;échelle d&apos;altitude et les limites des couches quand elles sont activées.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; New&lt;/span&gt; clears the section back to the bare basement. Gravity, speed and sound stay as they are.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Nouveau&lt;/span&gt; vide la coupe jusqu&apos;au socle nu. La gravité, la vitesse et le son restent tels quels.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open Sample&lt;/span&gt; opens the sample section that comes with Tovan: %1 layers, most of them written by the automatic mode (lava shields, domes, scoria cones, Plinian falls, pyroclastic sheets, faults and yellow sediments), then a diatreme blasted through them near %2 km and capped by its scoria cone, and the white avalanche of a sector collapse on the flank of the western summit. It is the file TOVAN2.TOP in the program&apos;s data folder, the one the &quot;l&quot; switch reads when the current folder has none; a TOVAN2.TOP of your own in the current folder is left alone.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Ouvrir l&apos;exemple&lt;/span&gt; ouvre la coupe d&apos;exemple fournie avec Tovan : %1 couches, pour la plupart écrites par le mode automatique (boucliers de lave, dômes, cônes de scories, retombées pliniennes, nappes pyroclastiques, failles et sédiments jaunes), puis un diatrème qui les a percées près de %2 km, coiffé de son cône de scories, et l&apos;avalanche blanche d&apos;un effondrement de flanc sur le flanc du sommet occidental. C&apos;est le fichier TOVAN2.TOP du dossier de données du programme, celui que lit l&apos;option «&#xa0;l&#xa0;» quand le dossier courant n&apos;en contient pas ; votre propre TOVAN2.TOP dans le dossier courant est laissé intact.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open&lt;/span&gt; reads a .TOP file (&quot;Open Data File&quot;) and draws it. Older files at half the resolution are read too. The bottom bar shows the file&apos;s name.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Ouvrir&lt;/span&gt; lit un fichier .TOP («&#xa0;Ouvrir un fichier de données&#xa0;») et le dessine. Les fichiers plus anciens, à demi-résolution, sont lus eux aussi. La barre du bas affiche le nom du fichier.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Print &amp;gt; Setup&lt;/span&gt; chooses the printer, the paper and the orientation. Where no printer is installed it says so instead. &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Print &amp;gt; Print&lt;/span&gt; prints the window on one page: the panels, buttons and status bars as shown, and the section as it was last drawn, without the trails of the animation. With no printer, choose to print to a PDF file in the print dialog.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Imprimer &amp;gt; Mise en page&lt;/span&gt; choisit l&apos;imprimante, le papier et l&apos;orientation. Là où aucune imprimante n&apos;est installée, la commande l&apos;indique à la place. &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Imprimer &amp;gt; Imprimer&lt;/span&gt; imprime la fenêtre sur une page : les panneaux, les boutons et les barres d&apos;état tels qu&apos;ils apparaissent, et la coupe telle qu&apos;elle a été dessinée en dernier, sans les traînées de l&apos;animation. Sans imprimante, choisissez dans la boîte de dialogue d&apos;impression d&apos;imprimer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Record Animation&lt;/span&gt; records the section as an animated GIF while the next runs play, to put in slides or share with a class. Give the file, its width and height in pixels (up to %1 by %2) and its frame rate (%3 to %4 frames a second), then start eruptions as usual: each is recorded as the window shows it, particles and dike included. Choose the item again (it is checked while it records) to stop and write the file. The animation keeps the pace of the run, not of the computer: a second of the run is a second of the animation, whatever the machine&apos;s speed, and its last picture, the section as the runs left it, stays for a second. The file uses the program&apos;s %5 colours exactly, and only what changes from one frame to the next is stored, so it stays small.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Enregistrer une animation&lt;/span&gt; enregistre la coupe sous forme de GIF animé pendant les lancements suivants, pour l&apos;insérer dans des diapositives ou la partager avec une classe. Indiquez le fichier, sa largeur et sa hauteur en pixels (jusqu&apos;à %1 sur %2) et sa fréquence d&apos;images (de %3 à %4 images par seconde), puis lancez les éruptions comme d&apos;habitude : chacune est enregistrée telle que la fenêtre la montre, particules et dyke compris. Choisissez de nouveau la commande (elle est cochée pendant l&apos;enregistrement) pour arrêter et écrire le fichier. L&apos;animation garde le rythme du déroulement, non celui de l&apos;ordinateur : une seconde de déroulement est une seconde d&apos;animation, quelle que soit la vitesse de la machine, et sa dernière image, la coupe telle que les lancements l&apos;ont laissée, reste affichée une seconde. Le fichier utilise exactement les %5 couleurs du programme, et seul ce qui change d&apos;une image à la suivante est stocké, si bien qu&apos;il reste petit.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; writes the whole stratigraphy, every layer with its vent and colour, to a topographic file with the extension .TOP (&quot;Save Topographic File&quot;). It can be used once a file has been read or an eruption has run. The name TOVAN.TOP is refused (&quot;Cannot replace TOVAN default topographic file&quot;).</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Enregistrer&lt;/span&gt; écrit toute la stratigraphie, chaque couche avec sa bouche et sa couleur, dans un fichier topographique d&apos;extension .TOP («&#xa0;Enregistrer le fichier topographique&#xa0;»). Cette commande est disponible dès qu&apos;un fichier a été lu ou qu&apos;une éruption s&apos;est déroulée. Le nom TOVAN.TOP est refusé («&#xa0;Impossible de remplacer le fichier topographique par défaut de TOVAN&#xa0;»).</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;History &amp;gt; Re-run from Here&lt;/span&gt; asks &quot;what if?&quot;. Choose an eruption, a fault or an erosion in the History window, then Re-run from Here: its parameter panel opens filled with what it used (and the Options as they stood). Change what you like, press OK, then Erupt: Tovan goes back to the section before that event, runs the changed event, animated and ending as the original did (at the same burst when it was halted), then makes every later event again, at once, with its recorded inputs, and shows the new section. Halt during the animation only hurries it to its end. One Edit &amp;gt; Undo takes the whole re-run back. A re-run with nothing changed gives the same section again. A later event that can no longer run as it did (a sector collapse with no layer left to act on or whose scarp no longer stands, or the layer limit reached sooner) is skipped: it leaves the section as it found it, and the history marks it as skipped. An automatic turn has no panel of its own and is not re-run from here.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Historique &amp;gt; Relancer à partir d&apos;ici&lt;/span&gt; pose la question «&#xa0;et si ?&#xa0;». Choisissez une éruption, une faille ou une érosion dans la fenêtre Historique, puis Relancer à partir d&apos;ici : son panneau de paramètres s&apos;ouvre, rempli de ce qu&apos;elle a utilisé (et avec les Options telles qu&apos;elles étaient). Modifiez ce que vous voulez, appuyez sur OK, puis sur Éruption : Tovan revient à la coupe d&apos;avant cet événement, lance l&apos;événement modifié, animé et se terminant comme l&apos;original (à la même salve s&apos;il avait été arrêté), puis refait d&apos;un coup tous les événements suivants, avec leurs entrées enregistrées, et affiche la nouvelle coupe. Arrêter pendant l&apos;animation ne fait que la mener plus vite à sa fin. Un seul Édition &amp;gt; Annuler retire toute la relance. Une relance sans aucun changement redonne la même coupe. Un événement ultérieur qui ne peut plus se dérouler comme avant (un effondrement de flanc qui n&apos;a plus de couche sur laquelle agir ou dont l&apos;escarpement n&apos;existe plus, ou la limite de couches atteinte plus tôt) est ignoré : il laisse la coupe telle qu&apos;il l&apos;a trouvée, et l&apos;historique le marque comme ignoré. Un tour automatique n&apos;a pas de panneau propre et ne peut pas être relancé d&apos;ici.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;History &amp;gt; Replay&lt;/span&gt; plays the whole history from its first event: the section as each event left it, one after another, with the time view&apos;s row and the History window&apos;s line following. &lt;span class=&quot;ui&quot;&gt;History &amp;gt; Replay Pace&lt;/span&gt; sets how long each event stays: Slow (%1 seconds), Normal (%2 second), Fast (%3 seconds), or A Key a Step, where the Erupt button reads Next and Enter or a click moves on. Halt, or Esc, stops the replay at the event it has reached (Esc again returns to now); the last event is the section now.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Historique &amp;gt; Rejouer&lt;/span&gt; rejoue tout l&apos;historique depuis son premier événement : la coupe telle que chaque événement l&apos;a laissée, l&apos;une après l&apos;autre, tandis que la ligne de la vue temporelle et celle de la fenêtre Historique suivent. &lt;span class=&quot;ui&quot;&gt;Historique &amp;gt; Cadence de relecture&lt;/span&gt; règle combien de temps chaque événement reste affiché : Lente (%1 secondes), Normale (%2 seconde), Rapide (%3 seconde), ou Une touche par pas, où le bouton Éruption devient Suivant et où Entrée ou un clic fait avancer. Arrêter, ou Échap, interrompt la relecture à l&apos;événement atteint (Échap une seconde fois ramène au présent) ; le dernier événement est la coupe actuelle.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;View &amp;gt; History&lt;/span&gt; opens a window beside the section that lists the events, oldest first: each with its number, a swatch of its deposit&apos;s colour, its kind and what it used. Choose an event there, or click its row in the time view, and the section shows as it stood just after that event: the title bar and the message line say which event you are looking at, and File &amp;gt; New, Open, Save, Undo, Redo, the Parameters menu, the panels and Erupt are greyed, because a view of the past changes nothing. Pointing at the section, drilling a core, File &amp;gt; Export Picture and printing all read the section you are viewing. Choose the last event, press Esc, or choose &lt;span class=&quot;ui&quot;&gt;History &amp;gt; Back to Now&lt;/span&gt; to come back to the section as it is now.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Affichage &amp;gt; Historique&lt;/span&gt; ouvre à côté de la coupe une fenêtre qui liste les événements, le plus ancien en premier : chacun avec son numéro, une pastille de la couleur de son dépôt, sa nature et ce qu&apos;il a utilisé. Choisissez-y un événement, ou cliquez sur sa ligne dans la vue temporelle, et la coupe s&apos;affiche telle qu&apos;elle était juste après cet événement : la barre de titre et la ligne des messages indiquent quel événement vous regardez, et Fichier &amp;gt; Nouveau, Ouvrir, Enregistrer, Annuler, Rétablir, le menu Paramètres, les panneaux et Éruption sont grisés, car une vue du passé ne change rien. Pointer la coupe, forer une carotte, Fichier &amp;gt; Exporter l&apos;image et l&apos;impression lisent tous la coupe que vous regardez. Choisissez le dernier événement, appuyez sur Échap ou choisissez &lt;span class=&quot;ui&quot;&gt;Historique &amp;gt; Revenir au présent&lt;/span&gt; pour revenir à la coupe telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;View &amp;gt; Zoom In&lt;/span&gt; makes the text of the window larger, %1 % a step up to %2 %, so that the back of the room can read it: the panels, the status bars, the legend, the numbers of the section&apos;s scale and the readout beside the pointer. The window&apos;s layout grows with the text; where the window is smaller than the layout needs at that size, it grows too. &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Zoom Out&lt;/span&gt; goes back a step and &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Actual Size&lt;/span&gt; back to %3 %. Tovan remembers the zoom from one start to the next. The section itself, and what a run does, stay the same at every zoom.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Affichage &amp;gt; Zoom avant&lt;/span&gt; agrandit le texte de la fenêtre, de %1 % par cran jusqu&apos;à %2 %, pour que le fond de la salle puisse le lire : les panneaux, les barres d&apos;état, la légende, les nombres de l&apos;échelle de la coupe et l&apos;indication à côté du pointeur. La disposition de la fenêtre grandit avec le texte ; si la fenêtre est plus petite que ce que demande la disposition à cette taille, elle grandit aussi. &lt;span class=&quot;ui&quot;&gt;Affichage &amp;gt; Zoom arrière&lt;/span&gt; revient d&apos;un cran en arrière et &lt;span class=&quot;ui&quot;&gt;Affichage &amp;gt; Taille réelle&lt;/span&gt; revient à %3 %. Tovan se souvient du zoom d&apos;un démarrage à l&apos;autre. La coupe elle-même, et ce que fait un lancement, restent identiques à tous les niveaux de zoom.</translation>
    </message>
    <message>
        <source>A &lt;i&gt;caldera&lt;/i&gt; is a collapse basin, a few to tens of kilometres across. It forms when a large eruption empties the magma chamber so fast that the roof loses its support and sinks along ring faults. A crater is dug out by an eruption; a caldera falls in. Calderas form during large Plinian eruptions and during the eruption of large ignimbrites.</source>
        <translation>Une &lt;i&gt;caldeira&lt;/i&gt; est une dépression d&apos;effondrement, large de quelques kilomètres à plusieurs dizaines de kilomètres. Elle se forme quand une grande éruption vide la chambre magmatique si vite que le toit perd son appui et s&apos;enfonce le long de failles annulaires. Un cratère est creusé par une éruption ; une caldeira s&apos;effondre. Les caldeiras se forment lors de grandes éruptions pliniennes et lors de l&apos;émission de grandes ignimbrites.</translation>
    </message>
    <message>
        <source>A Plinian fall deposit over a lava shield</source>
        <translation>Un dépôt de retombée plinienne sur un bouclier de lave</translation>
    </message>
    <message>
        <source>A basaltic shield under a silicic dome and a scoria cone, mantled by Plinian pumice, a pyroclastic flow and sediments, with Options &amp;gt; Patterns on</source>
        <translation>Un bouclier basaltique sous un dôme silicique et un cône de scories, recouverts de ponces pliniennes, d&apos;un écoulement pyroclastique et de sédiments, avec Options &amp;gt; Motifs activé</translation>
    </message>
    <message>
        <source>A particle thrown upwards at a given speed stays in the air for a time proportional to %1/g, and in that time it rises and travels sideways in proportion to %2/g too. With the same launch speed, a clot flies about %3 times as high and as far on Mars as on Earth, and about %4 times as far on the Moon; under %5 Earth gravity it flies only an eighth as far. So on Mars and the Moon the same eruption spreads its tephra over a much wider area and builds a lower, broader cone, and particles may leave the section altogether. Pyroclastic flows feel gravity too: they speed up and brake in proportion to g, so under low gravity they slow down more gently and run farther. Lava flows do not depend on the gravity setting. Tovan changes only gravity; it does not model the air of the planets, which in reality would slow particles greatly on Venus, a little on Earth, hardly at all on Mars and not at all on the airless Moon.</source>
        <translation>Une particule lancée vers le haut à une vitesse donnée reste en l&apos;air pendant un temps proportionnel à %1/g, et pendant ce temps elle monte et se déplace latéralement, elle aussi en proportion de %2/g. À vitesse de lancement égale, un lambeau de lave vole environ %3 fois plus haut et plus loin sur Mars que sur Terre, et environ %4 fois plus loin sur la Lune ; sous une gravité de %5 fois la Terre, il ne vole qu&apos;à un huitième de la distance. Ainsi, sur Mars et sur la Lune, la même éruption répand ses téphras sur une zone bien plus large et construit un cône plus bas et plus étalé, et des particules peuvent sortir complètement de la coupe. Les écoulements pyroclastiques subissent aussi la gravité : ils accélèrent et freinent en proportion de g, si bien que sous une faible gravité ils ralentissent plus doucement et vont plus loin. Les coulées de lave ne dépendent pas du réglage de la gravité. Tovan ne change que la gravité ; il ne modélise pas l&apos;atmosphère des planètes, qui en réalité freinerait fortement les particules sur Vénus, un peu sur Terre, à peine sur Mars et pas du tout sur la Lune, dépourvue d&apos;air.</translation>
    </message>
    <message>
        <source>A scoria cone with its crater</source>
        <translation>Un cône de scories et son cratère</translation>
    </message>
    <message>
        <source>A section full of layers is read as a geologist reads an outcrop or a borehole: point at the ground and ask what it is.</source>
        <translation>Une coupe pleine de couches se lit comme un géologue lit un affleurement ou un forage : désignez le terrain et demandez-vous ce que c&apos;est.</translation>
    </message>
    <message>
        <source>A shield and a dome worn down, with yellow sediments</source>
        <translation>Un bouclier et un dôme usés par l&apos;érosion, avec des sédiments jaunes</translation>
    </message>
    <message>
        <source>A shield of basaltic flows with a scoria cone on its summit and a younger flow down its left flank, with the elevation scale and the layer boundaries on. Without the boundaries, where the light magenta flow thins out, the two light red flows of the shield would run into one.</source>
        <translation>Un bouclier de coulées basaltiques, avec un cône de scories au sommet et une coulée plus récente qui descend son flanc gauche, l&apos;échelle d&apos;altitude et les limites des couches étant affichées. Sans les limites, là où la coulée magenta clair s&apos;amincit, les deux coulées rouge clair du bouclier se confondraient.</translation>
    </message>
    <message>
        <source>A shield of basaltic flows with a scoria cone on its summit and a younger flow on its flank, with the elevation scale and the layer boundaries on</source>
        <translation>Un bouclier de coulées basaltiques, avec un cône de scories au sommet et une coulée plus récente sur son flanc, l&apos;échelle d&apos;altitude et les limites des couches étant affichées</translation>
    </message>
    <message>
        <source>A shield of four basaltic flows</source>
        <translation>Un bouclier de quatre coulées basaltiques</translation>
    </message>
    <message>
        <source>A time view of six events</source>
        <translation>Une vue temporelle de six événements</translation>
    </message>
    <message>
        <source>A volcano is a tall pile of loose and layered rock, often weakened by hot water that turns it to clay. A steep flank can fail in a giant landslide: a &lt;i&gt;sector collapse&lt;/i&gt;. The failed flank breaks up as it moves and runs out as a &lt;i&gt;debris avalanche&lt;/i&gt;, leaving a horseshoe-shaped scarp open on one side and a hummocky deposit that can reach tens of kilometres from the volcano. On %1 May %2 the bulging north flank of Mount St Helens, pushed out by rising magma, failed in the largest landslide in recorded history, about %3 cubic kilometres, and set off the directed blast.</source>
        <translation>Un volcan est un grand empilement de roches meubles et stratifiées, souvent affaiblies par de l&apos;eau chaude qui les transforme en argile. Un flanc raide peut céder en un gigantesque glissement de terrain : un &lt;i&gt;effondrement de flanc&lt;/i&gt;. Le flanc rompu se disloque en se déplaçant et s&apos;étale en une &lt;i&gt;avalanche de débris&lt;/i&gt;, laissant un escarpement en fer à cheval ouvert d&apos;un côté et un dépôt à la surface bosselée qui peut s&apos;étendre à des dizaines de kilomètres du volcan. Le %1 mai %2, le flanc nord du mont Saint Helens, bombé sous la poussée du magma qui montait, a cédé dans le plus grand glissement de terrain de l&apos;histoire connue, environ %3 kilomètres cubes, et a déclenché l&apos;explosion dirigée.</translation>
    </message>
    <message>
        <source>After a pyroclastic flow or a sector collapse, the energy line falls from the run&apos;s source with the slope of the Heim coefficient until it meets the ground (or the section&apos;s edge), with the coefficient set (H/L) and the deposit&apos;s own H/L (the drop from the source to the far end of what the run laid, over its distance) written at its end. A collapse&apos;s source is its summit, over the scarp top. A flow&apos;s is above its vent, at the height its fastest flow would have fallen from to reach its launch speed: the top of the eruption column&apos;s collapse. A flow that ran both ways is measured on the side where its deposit reaches farther. Undo takes the line back with the run.</source>
        <translation>Après un écoulement pyroclastique ou un effondrement de flanc, la ligne d&apos;énergie descend de sa source avec la pente du coefficient de Heim jusqu&apos;à rencontrer le terrain (ou le bord de la coupe) ; à son extrémité sont inscrits le coefficient réglé (H/L) et le H/L propre du dépôt (la dénivelée entre la source et l&apos;extrémité la plus lointaine de ce qui a été déposé, divisée par la distance parcourue). La source d&apos;un effondrement est son sommet, au-dessus du haut de l&apos;escarpement. Celle d&apos;un écoulement est au-dessus de sa bouche, à la hauteur d&apos;où son écoulement le plus rapide aurait dû tomber pour atteindre sa vitesse de lancement : le sommet de la colonne éruptive qui s&apos;effondre. Un écoulement parti des deux côtés est mesuré du côté où son dépôt va le plus loin. Annuler retire la ligne en même temps que l&apos;événement.</translation>
    </message>
    <message>
        <source>An exercise gives you a section whose history you have not seen, and asks you to read it: put its units in the order they were made, oldest at the bottom, by superposition (what lies on something is younger than it) and cross-cutting (a fault is younger than the layers it breaks, and older than those that lie across it unbroken). The program wrote the history itself, and knows what really happened, so it can check your reading.</source>
        <translation>Un exercice vous donne une coupe dont vous n&apos;avez pas vu l&apos;histoire et vous demande de la lire : mettez ses unités dans l&apos;ordre où elles se sont formées, la plus ancienne en bas, d&apos;après la superposition (ce qui repose sur quelque chose est plus récent que lui) et les recoupements (une faille est plus récente que les couches qu&apos;elle casse, et plus ancienne que celles qui la recouvrent sans être cassées). Le programme a écrit l&apos;histoire lui-même et sait ce qui s&apos;est réellement passé : il peut donc vérifier votre lecture.</translation>
    </message>
    <message>
        <source>Animates eruptions without adding layers, so that a class can watch an eruption style again and again without filling the section. While it is checked, only Strombolian, Plinian, Pyroclastic Flow/Surge and Auto can be chosen; Basaltic Lava, Silicic Lava, Sector Collapse and Tectonic are greyed out, and the Caldera and Diatreme boxes cannot be checked. A static Strombolian eruption leaves the ground as it was; a static Plinian eruption lays no fall deposit but still lets the ground settle and cuts its vent crater after every burst. Switching it on or off hides the panel and clears the choice of eruption, so choose the kind again. Once the section holds %1 layers, Tovan turns static eruptions on by itself. In the automatic mode static eruptions replace lava by explosive eruptions and skip faults and erosion.</source>
        <translation>Anime les éruptions sans ajouter de couches, pour qu&apos;une classe puisse regarder un style éruptif encore et encore sans remplir la coupe. Tant que la commande est cochée, seuls Strombolienne, Plinienne, Écoulement/déferlante pyroclastique et Automatique peuvent être choisis ; Lave basaltique, Lave silicique, Effondrement de flanc et Tectonique sont grisés, et les cases Caldeira et Diatrème ne peuvent pas être cochées. Une éruption strombolienne statique laisse le terrain tel qu&apos;il était ; une éruption plinienne statique ne dépose pas de retombée mais laisse quand même le terrain se tasser et creuse le cratère de sa bouche après chaque salve. L&apos;activer ou la désactiver masque le panneau et efface le choix de l&apos;éruption : choisissez donc de nouveau le type. Dès que la coupe contient %1 couches, Tovan active de lui-même les éruptions statiques. En mode automatique, les éruptions statiques remplacent la lave par des éruptions explosives et sautent les failles et l&apos;érosion.</translation>
    </message>
    <message>
        <source>At start a title picture appears; click it to go on, or wait %1 seconds. The window opens where you left it last time, at the same size. Letters after a dash or slash on the command line change the start: &lt;b&gt;s&lt;/b&gt; starts without sound, &lt;b&gt;f&lt;/b&gt; at fast speed, &lt;b&gt;l&lt;/b&gt; reads the default file TOVAN2.TOP, and &lt;b&gt;a&lt;/b&gt; starts the automatic mode. Letters can be combined, as in &lt;tt&gt;tovan -fa&lt;/tt&gt;.</source>
        <translation>Au démarrage, une image de titre apparaît ; cliquez dessus pour continuer, ou attendez %1 secondes. La fenêtre s&apos;ouvre là où vous l&apos;avez laissée la dernière fois, à la même taille. Des lettres placées après un tiret ou une barre oblique sur la ligne de commande modifient le démarrage : &lt;b&gt;s&lt;/b&gt; démarre sans son, &lt;b&gt;f&lt;/b&gt; en vitesse rapide, &lt;b&gt;l&lt;/b&gt; lit le fichier par défaut TOVAN2.TOP, et &lt;b&gt;a&lt;/b&gt; démarre en mode automatique. Les lettres peuvent être combinées, comme dans &lt;tt&gt;tovan -fa&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Basalt is the most common lava on Earth. It is poor in silica (about %1 to %2 percent), hot (about %3 to %4 &amp;deg;C) and runny, so its gas escapes easily and it erupts quietly, in lava fountains and flows rather than explosions. Flows can run for tens of kilometres. Many thin flows stacked on each other build a &lt;i&gt;shield volcano&lt;/i&gt;, broad and gentle, with slopes below %5 degrees, like Mauna Loa and K&amp;#299;lauea on Hawaii. When magma drains away from under the summit, the summit sinks and leaves a pit crater.</source>
        <translation>Le basalte est la lave la plus répandue sur Terre. Il est pauvre en silice (environ %1 à %2 pour cent), chaud (environ %3 à %4 &amp;deg;C) et fluide : ses gaz s&apos;échappent donc facilement et ses éruptions sont calmes, en fontaines et en coulées de lave plutôt qu&apos;en explosions. Les coulées peuvent parcourir des dizaines de kilomètres. De nombreuses coulées minces empilées les unes sur les autres édifient un &lt;i&gt;volcan bouclier&lt;/i&gt;, large et aux pentes douces, inférieures à %5 degrés, comme le Mauna Loa et le Kīlauea à Hawaï. Quand le magma se retire de sous le sommet, celui-ci s&apos;affaisse et laisse un cratère en puits.</translation>
    </message>
    <message>
        <source>Basaltic Lava</source>
        <translation>Lave basaltique</translation>
    </message>
    <message>
        <source>Basaltic shield (%1 bursts of basaltic lava)</source>
        <translation>Bouclier basaltique (%1 salves de lave basaltique)</translation>
    </message>
    <message>
        <source>Between eruptions, rain, frost, rivers and landslides wear a volcano down. Crests and peaks are rounded off and lowered, and the debris collects in the hollows and valleys as sediment. Loose tephra washes away quickly, while lava flows and domes resist for much longer.</source>
        <translation>Entre les éruptions, la pluie, le gel, les rivières et les glissements de terrain usent un volcan. Les crêtes et les sommets sont arrondis et abaissés, et les débris s&apos;accumulent dans les creux et les vallées sous forme de sédiments. Les téphras meubles sont vite emportés, tandis que les coulées de lave et les dômes résistent bien plus longtemps.</translation>
    </message>
    <message>
        <source>Blasts out a &lt;a href=&quot;#Diatreme&quot;&gt;diatreme&lt;/a&gt; before the cone grows. Greyed out for a stronger eruption.</source>
        <translation>Creuse par explosion un &lt;a href=&quot;#Diatreme&quot;&gt;diatrème&lt;/a&gt; avant que le cône ne se construise. Grisée pour une éruption plus forte.</translation>
    </message>
    <message>
        <source>Bottom bar</source>
        <translation>Barre du bas</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Auto&lt;/span&gt; and press &lt;span class=&quot;ui&quot;&gt;Erupt&lt;/span&gt;, and Tovan writes its own volcanic history until you press Halt. The legend stays in view, and the bottom bar shows &quot;Auto Erupt&quot;.</source>
        <translation>Choisissez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Automatique&lt;/span&gt; et appuyez sur &lt;span class=&quot;ui&quot;&gt;Éruption&lt;/span&gt; : Tovan écrit sa propre histoire volcanique jusqu&apos;à ce que vous appuyiez sur Arrêter. La légende reste visible, et la barre du bas affiche «&#xa0;Éruption automatique&#xa0;».</translation>
    </message>
    <message>
        <source>Choosing an eruption kind from the Parameters menu opens the eruption panel, set up for that kind; choosing Tectonic opens the tectonic panel. Text that does not start with a number counts as %1. Any edit greys out Erupt until the next OK. A number too large for the simulation (beyond about %2 &amp;times; %3&lt;sup&gt;%4&lt;/sup&gt;) in a box the panel shows is refused by OK with a message that names the box, such as &quot;Please enter a valid wind velocity&quot;; an OK that refuses changes nothing.</source>
        <translation>Choisir un type d&apos;éruption dans le menu Paramètres ouvre le panneau d&apos;éruption, préparé pour ce type ; choisir Tectonique ouvre le panneau tectonique. Un texte qui ne commence pas par un nombre compte comme %1. Toute modification grise Éruption jusqu&apos;au prochain OK. Un nombre trop grand pour la simulation (au-delà d&apos;environ %2 &amp;times; %3&lt;sup&gt;%4&lt;/sup&gt;) dans une case que le panneau affiche est refusé par OK avec un message qui nomme la case, comme «&#xa0;Veuillez saisir une valeur valide pour la vitesse du vent&#xa0;» ; un OK qui refuse ne change rien.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Deposit&apos;s own H/L</source>
        <translation>H/L propre du dépôt</translation>
    </message>
    <message>
        <source>Draws a metre scale up the left edge of the section: a tick every %1 m, a label every %2 m above the datum. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Dessine une échelle en mètres le long du bord gauche de la coupe : une graduation tous les %1 m, une étiquette tous les %2 m au-dessus du niveau de référence. Voir &lt;a href=&quot;#Reading&quot;&gt;lire la coupe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Draws a thin black line where two layers meet, wherever the layer under it stays in sight, so that two flows of the same colour can be told apart. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Trace un mince trait noir là où deux couches se rencontrent, partout où la couche du dessous reste visible, pour qu&apos;on puisse distinguer deux coulées de même couleur. Voir &lt;a href=&quot;#Reading&quot;&gt;lire la coupe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Draws every deposit with a texture of its own over its colour (dots, dashes, streaks, blocks, lines or crosses, by kind), in the section, the legend, exported pictures and printing, so that the kinds part without their colours. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Dessine chaque dépôt avec une texture propre par-dessus sa couleur (points, tirets, stries, blocs, lignes ou croix, selon la nature), dans la coupe, la légende, les images exportées et l&apos;impression, pour que les natures se distinguent sans leurs couleurs. Voir &lt;a href=&quot;#Reading&quot;&gt;lire la coupe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Drifts the particles and clouds sideways by the wind speed times their time in the air. %1 is calm. Winds of %2 to %3 m/s are common at the height of eruption clouds.</source>
        <translation>Déporte latéralement les particules et les nuages d&apos;une distance égale à la vitesse du vent multipliée par leur temps passé en l&apos;air. %1 correspond à un temps calme. Des vents de %2 à %3 m/s sont courants à la hauteur des nuages éruptifs.</translation>
    </message>
    <message>
        <source>Each eruption draws its own parameters, such as strength, wind, particle count and number of bursts, and shows them in the panel while it runs.</source>
        <translation>Chaque éruption tire ses propres paramètres, comme l&apos;intensité, le vent, le nombre de particules et le nombre de salves, et les affiche dans le panneau pendant qu&apos;elle se déroule.</translation>
    </message>
    <message>
        <source>Each turn picks the next eruption kind at random, with chances that depend on the eruption before and on the age of the section: a young section (fewer than %1 layers) favours basaltic lava and Strombolian eruptions, while an older one turns more often to silicic domes and explosive eruptions. This mirrors how the magma under many volcanoes grows richer in silica over time.</source>
        <translation>Chaque tour tire au hasard le type d&apos;éruption suivant, avec des probabilités qui dépendent de l&apos;éruption précédente et de l&apos;âge de la coupe : une coupe jeune (moins de %1 couches) favorise la lave basaltique et les éruptions stromboliennes, tandis qu&apos;une coupe plus ancienne se tourne plus souvent vers les dômes siliciques et les éruptions explosives. Cela reflète la façon dont le magma, sous de nombreux volcans, s&apos;enrichit en silice au fil du temps.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Edifice</source>
        <translation>Édifice</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Redo</source>
        <translation>Édition &amp;gt; Rétablir</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Undo</source>
        <translation>Édition &amp;gt; Annuler</translation>
    </message>
    <message>
        <source>Elevation Scale</source>
        <translation>Échelle d&apos;altitude</translation>
    </message>
    <message>
        <source>Energy Line (Options &amp;gt; Overlays)</source>
        <translation>Ligne d&apos;énergie (Options &amp;gt; Superpositions)</translation>
    </message>
    <message>
        <source>Energy line from</source>
        <translation>Ligne d&apos;énergie partant de</translation>
    </message>
    <message>
        <source>Eruptions: &lt;a href=&quot;#Lava&quot;&gt;basaltic lava&lt;/a&gt;, &lt;a href=&quot;#Dome&quot;&gt;silicic lava domes&lt;/a&gt;, &lt;a href=&quot;#Strombolian&quot;&gt;Strombolian eruptions&lt;/a&gt;, &lt;a href=&quot;#Diatreme&quot;&gt;diatremes&lt;/a&gt;, &lt;a href=&quot;#Plinian&quot;&gt;Plinian eruptions&lt;/a&gt;, &lt;a href=&quot;#Flows&quot;&gt;pyroclastic flows and surges (Pyroclastic Flow/Surge)&lt;/a&gt;, &lt;a href=&quot;#Heim&quot;&gt;the Heim coefficient&lt;/a&gt;, &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;, &lt;a href=&quot;#Collapse&quot;&gt;sector collapse&lt;/a&gt;</source>
        <translation>Éruptions : &lt;a href=&quot;#Lava&quot;&gt;lave basaltique&lt;/a&gt;, &lt;a href=&quot;#Dome&quot;&gt;dômes de lave silicique&lt;/a&gt;, &lt;a href=&quot;#Strombolian&quot;&gt;éruptions stromboliennes&lt;/a&gt;, &lt;a href=&quot;#Diatreme&quot;&gt;diatrèmes&lt;/a&gt;, &lt;a href=&quot;#Plinian&quot;&gt;éruptions pliniennes&lt;/a&gt;, &lt;a href=&quot;#Flows&quot;&gt;écoulements et déferlantes pyroclastiques (Écoulement/déferlante pyroclastique)&lt;/a&gt;, &lt;a href=&quot;#Heim&quot;&gt;le coefficient de Heim&lt;/a&gt;, &lt;a href=&quot;#Calderas&quot;&gt;caldeiras&lt;/a&gt;, &lt;a href=&quot;#Collapse&quot;&gt;effondrement de flanc&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every deposit still in the section is a &lt;b&gt;unit&lt;/b&gt; with a letter, A, B, C, ..., drawn at the thickest part of each piece of it: a layer cut in two by a crater is one unit, with its letter on both pieces. Every fault is a unit F1, F2, ... drawn at its trace, a black line up to the top of what it cut; every erosion interval whose sediments are still there is a unit E1, E2, ... (its sediments, and the surface it cut). The letters go from left to right by where they are drawn, so they tell you nothing about age. Pointing at the section tells the unit, its kind and its thickness there; a click on the section (or &lt;b&gt;Space&lt;/b&gt; on the column chosen with &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt;) drills a core, which the exercise window lists top down with each band&apos;s unit.</source>
        <translation>Chaque dépôt encore présent dans la coupe est une &lt;b&gt;unité&lt;/b&gt; portant une lettre, A, B, C, ..., inscrite à l&apos;endroit le plus épais de chacun de ses morceaux : une couche coupée en deux par un cratère est une seule unité, avec sa lettre sur les deux morceaux. Chaque faille est une unité F1, F2, ... inscrite sur sa trace, un trait noir qui monte jusqu&apos;au sommet de ce qu&apos;elle a coupé ; chaque intervalle d&apos;érosion dont les sédiments sont encore là est une unité E1, E2, ... (ses sédiments, et la surface qu&apos;il a entaillée). Les lettres vont de gauche à droite selon l&apos;endroit où elles sont inscrites : elles ne disent donc rien de l&apos;âge. Pointer la coupe indique l&apos;unité, sa nature et son épaisseur à cet endroit ; un clic sur la coupe (ou &lt;b&gt;Espace&lt;/b&gt; sur la colonne choisie avec &lt;b&gt;Gauche&lt;/b&gt; et &lt;b&gt;Droite&lt;/b&gt;) fore une carotte, que la fenêtre de l&apos;exercice liste de haut en bas avec l&apos;unité de chaque bande.</translation>
    </message>
    <message>
        <source>Every step of a lesson can be done without the mouse. Alt and the underlined letter opens a menu (Alt+P for Parameters), and the underlined letter then chooses an item. When a panel opens, its first box has the focus, with its value selected so that typing replaces it; Tab moves to the next box. A blue frame shows which control has the focus; the section shows it by a dotted line at its chosen column (see &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;). Enter presses the button drawn as the default: OK after every change of a value, then Erupt, and Halt while a run is in progress; Space presses the button that has the focus. Escape closes the open panel, as its Close button does, and presses Halt while a run is in progress. In a box, Ctrl+Z and Ctrl+Shift+Z are the Edit menu&apos;s Undo and Redo, not an undo of the typing.</source>
        <translation>Chaque étape d&apos;une leçon peut se faire sans la souris. Alt et la lettre soulignée ouvrent un menu (Alt+P pour Paramètres), puis la lettre soulignée choisit une commande. Quand un panneau s&apos;ouvre, sa première case a le focus, avec sa valeur sélectionnée pour que la saisie la remplace ; Tab passe à la case suivante. Un cadre bleu montre quel élément a le focus ; la coupe le montre par une ligne pointillée à sa colonne choisie (voir &lt;a href=&quot;#Reading&quot;&gt;lire la coupe&lt;/a&gt;). Entrée appuie sur le bouton dessiné comme bouton par défaut : OK après chaque modification d&apos;une valeur, puis Éruption, et Arrêter pendant un lancement ; Espace appuie sur le bouton qui a le focus. Échap ferme le panneau ouvert, comme son bouton Fermer, et appuie sur Arrêter pendant un lancement. Dans une case, Ctrl+Z et Ctrl+Maj+Z sont l&apos;Annuler et le Rétablir du menu Édition, et non une annulation de la saisie.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Fall (measured)</source>
        <translation>Retombée (mesurée)</translation>
    </message>
    <message>
        <source>Fierstein, J. and Nathenson, M. (%1). Another look at the calculation of fallout tephra volumes. Bulletin of Volcanology %2, %3&amp;ndash;%4.</source>
        <translation>Fierstein, J. et Nathenson, M. (%1). Another look at the calculation of fallout tephra volumes. Bulletin of Volcanology %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>File &amp;gt; Exit</source>
        <translation>Fichier &amp;gt; Quitter</translation>
    </message>
    <message>
        <source>File &amp;gt; New</source>
        <translation>Fichier &amp;gt; Nouveau</translation>
    </message>
    <message>
        <source>File &amp;gt; New, File &amp;gt; Open, File &amp;gt; Open Sample and leaving the program give up the section in the window. If it has changed since it was last saved or opened, Tovan first asks &quot;The section has changed since it was last saved or opened. Save it first?&quot;. &lt;b&gt;Save&lt;/b&gt; (Alt+S) saves it as File &amp;gt; Save does and then goes on; if you cancel that save, or it fails, the section stays. &lt;b&gt;Discard&lt;/b&gt; (Alt+D) goes on without saving. &lt;b&gt;Cancel&lt;/b&gt; (Escape) leaves everything as it was.</source>
        <translation>Fichier &amp;gt; Nouveau, Fichier &amp;gt; Ouvrir, Fichier &amp;gt; Ouvrir l&apos;exemple et la sortie du programme abandonnent la coupe affichée dans la fenêtre. Si elle a changé depuis son dernier enregistrement ou sa dernière ouverture, Tovan demande d&apos;abord «&#xa0;La coupe a changé depuis son dernier enregistrement ou sa dernière ouverture. L&apos;enregistrer d&apos;abord ?&#xa0;». &lt;b&gt;Enregistrer&lt;/b&gt; (Alt+E) l&apos;enregistre comme le fait Fichier &amp;gt; Enregistrer, puis continue ; si vous annulez cet enregistrement, ou s&apos;il échoue, la coupe reste. &lt;b&gt;Ne pas enregistrer&lt;/b&gt; (Alt+N) continue sans enregistrer. &lt;b&gt;Annuler&lt;/b&gt; (Échap) laisse tout en l&apos;état.</translation>
    </message>
    <message>
        <source>File &amp;gt; Open</source>
        <translation>Fichier &amp;gt; Ouvrir</translation>
    </message>
    <message>
        <source>File &amp;gt; Print &amp;gt; Print</source>
        <translation>Fichier &amp;gt; Imprimer &amp;gt; Imprimer</translation>
    </message>
    <message>
        <source>File &amp;gt; Save</source>
        <translation>Fichier &amp;gt; Enregistrer</translation>
    </message>
    <message>
        <source>Fink, J. H. and Anderson, S. W. (%1). Lava domes and coulees. In: Sigurdsson, H. (ed.), Encyclopedia of Volcanoes. Academic Press, %2&amp;ndash;%3.</source>
        <translation>Fink, J. H. et Anderson, S. W. (%1). Lava domes and coulees. Dans : Sigurdsson, H. (dir.), Encyclopedia of Volcanoes. Academic Press, %2&amp;ndash;%3.</translation>
    </message>
    <message>
        <source>Flanks: scoria cones, domes and shields</source>
        <translation>Flancs : cônes de scories, dômes et boucliers</translation>
    </message>
    <message>
        <source>Glicken, H. (%1). Rockslide-debris avalanche of May %2, %3, Mount St. Helens Volcano, Washington. U.S. Geological Survey Open-File Report %4-%5.</source>
        <translation>Glicken, H. (%1). Rockslide-debris avalanche of May %2, %3, Mount St. Helens Volcano, Washington. U.S. Geological Survey Open-File Report %4-%5.</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Gravity (m/s&amp;sup2;)</source>
        <translation>Gravité (m/s&amp;sup2;)</translation>
    </message>
    <message>
        <source>Half-distance (km)</source>
        <translation>Demi-distance (km)</translation>
    </message>
    <message>
        <source>Hayashi, J. N. and Self, S. (%1). A comparison of pyroclastic flow and debris avalanche mobility. Journal of Geophysical Research %2 (B6), %3&amp;ndash;%4.</source>
        <translation>Hayashi, J. N. et Self, S. (%1). A comparison of pyroclastic flow and debris avalanche mobility. Journal of Geophysical Research %2 (B6), %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Heim coefficient set</source>
        <translation>Coefficient de Heim réglé</translation>
    </message>
    <message>
        <source>Help &amp;gt; Contents</source>
        <translation>Aide &amp;gt; Sommaire</translation>
    </message>
    <message>
        <source>Hold &lt;span class=&quot;ui&quot;&gt;Shift&lt;/span&gt; and drag on the section: a line follows the pointer, with its horizontal distance (km), its height difference (m, positive when the end is higher than the start) and its angle (degrees). Esc clears it. A plain click still drills a core.</source>
        <translation>Maintenez &lt;span class=&quot;ui&quot;&gt;Maj&lt;/span&gt; enfoncée et faites glisser sur la coupe : une ligne suit le pointeur, avec sa distance horizontale (km), sa différence de hauteur (m, positive quand l&apos;arrivée est plus haute que le départ) et son angle (degrés). Échap l&apos;efface. Un simple clic fore toujours une carotte.</translation>
    </message>
    <message>
        <source>How far flows and avalanches run: H/L</source>
        <translation>Jusqu&apos;où vont les écoulements et les avalanches : H/L</translation>
    </message>
    <message>
        <source>How hard the bursts throw their particles. On an empty section choosing the kind sets it to %1. OK limits it to the range and shows it with two decimals. A Plinian strength below %2 makes a subplinian eruption.</source>
        <translation>La force avec laquelle les salves projettent leurs particules. Sur une coupe vide, choisir le type la règle à %1. OK la ramène dans la plage et l&apos;affiche avec deux décimales. Une intensité plinienne inférieure à %2 donne une éruption subplinienne.</translation>
    </message>
    <message>
        <source>How real is it?</source>
        <translation>Est-ce réaliste ?</translation>
    </message>
    <message>
        <source>Hs&amp;uuml;, K. J. (%1). Catastrophic debris streams (sturzstroms) generated by rockfalls. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</source>
        <translation>Hs&amp;uuml;, K. J. (%1). Catastrophic debris streams (sturzstroms) generated by rockfalls. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>In Tovan a dome eruption first cuts a small crater at the vent through the older layers; its dike stops a little below the surface. Then thick, short flows heap up into a dome. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Silicic Lava&lt;/span&gt;; only the location is needed. The message line reads &quot;Dome (Silicic) Lava Eruption&quot;.</source>
        <translation>Dans Tovan, une éruption de dôme creuse d&apos;abord un petit cratère à la bouche, à travers les couches plus anciennes ; son dyke s&apos;arrête un peu sous la surface. Puis des coulées épaisses et courtes s&apos;entassent en un dôme. Utilisez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Lave silicique&lt;/span&gt; ; seule la position est nécessaire. La ligne des messages affiche «&#xa0;Éruption de lave en dôme (silicique)&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan an eruption column first rises over the vent and widens into a cone; at Normal speed it climbs for about three seconds. Then in every burst flow particles race out along the ground, speed up on downhill slopes, brake by friction, stop, and add to the deposit where they stop. An ash cloud billows above them, spreads under its ceiling and drifts with the wind. Each burst also lays a thin sheet: over all the ground its flows crossed in the first burst and from the sixth on, over a strip round the vent in between. The deposit drains into the low ground. How far the flows run is set by the &lt;a href=&quot;#Heim&quot;&gt;Heim coefficient&lt;/a&gt;. The message line reads &quot;Pyroclastic Flow/Surge Eruption&quot;. With &lt;span class=&quot;ui&quot;&gt;Static Eruption&lt;/span&gt; checked the flows run and come to rest but lay nothing.</source>
        <translation>Dans Tovan, une colonne éruptive monte d&apos;abord au-dessus de la bouche et s&apos;évase en cône ; à la vitesse Normale, elle monte pendant environ trois secondes. Puis, à chaque salve, des particules d&apos;écoulement filent le long du sol, accélèrent dans les descentes, freinent par frottement, s&apos;arrêtent et s&apos;ajoutent au dépôt là où elles s&apos;arrêtent. Un nuage de cendres bouillonne au-dessus d&apos;elles, s&apos;étale sous son plafond et dérive avec le vent. Chaque salve dépose aussi une mince nappe : sur tout le terrain parcouru par ses écoulements à la première salve et à partir de la sixième ; entre les deux, sur une bande autour de la bouche. Le dépôt se rassemble dans les points bas. La distance parcourue par les écoulements est fixée par le &lt;a href=&quot;#Heim&quot;&gt;coefficient de Heim&lt;/a&gt;. La ligne des messages affiche «&#xa0;Éruption à écoulement/déferlante pyroclastique&#xa0;». Quand &lt;span class=&quot;ui&quot;&gt;Éruption statique&lt;/span&gt; est cochée, les écoulements se déroulent et s&apos;immobilisent, mais ne déposent rien.</translation>
    </message>
    <message>
        <source>In Tovan choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, select &lt;span class=&quot;ui&quot;&gt;Erosion&lt;/span&gt;, press OK and then &lt;span class=&quot;ui&quot;&gt;Erode&lt;/span&gt;. Erosion runs in cycles until you press Halt, each cycle smoothing the profile a little more widely; the cycle in progress when you press Halt still finishes. Material taken from the high ground is cut out of every layer it passes through; what fills the low ground is a new yellow sediment layer. Scoria, pumice, flow deposits, avalanche debris and sediment erode fastest, basaltic lava half as fast, dome lava twenty times more slowly, and diatreme fill not at all. The message line reads &quot;Erosion Interval&quot;.</source>
        <translation>Dans Tovan, choisissez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Tectonique&lt;/span&gt;, sélectionnez &lt;span class=&quot;ui&quot;&gt;Érosion&lt;/span&gt;, appuyez sur OK puis sur &lt;span class=&quot;ui&quot;&gt;Éroder&lt;/span&gt;. L&apos;érosion se déroule par cycles jusqu&apos;à ce que vous appuyiez sur Arrêter, chaque cycle adoucissant le profil sur une étendue un peu plus large ; le cycle en cours au moment où vous appuyez sur Arrêter se termine quand même. Ce qui est enlevé aux points hauts est retranché de chacune des couches traversées ; ce qui comble les points bas forme une nouvelle couche de sédiments, jaune. Les scories, les ponces, les dépôts d&apos;écoulement, les débris d&apos;avalanche et les sédiments s&apos;érodent le plus vite, la lave basaltique deux fois moins vite, la lave de dôme vingt fois plus lentement, et le remplissage de diatrème pas du tout. La ligne des messages affiche «&#xa0;Intervalle d&apos;érosion&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, select &lt;span class=&quot;ui&quot;&gt;Faulting&lt;/span&gt;, give the fault&apos;s location, throw (Magnitude) and dip, and press OK and then &lt;span class=&quot;ui&quot;&gt;Fault&lt;/span&gt;. Every layer on the down-thrown side is lowered by the throw. A fault with a dip other than %1 leans, so that the edge of the lowered block shifts sideways from layer to layer. The fault runs once and stops by itself; the activity panel counts the older layers down as they are put back in order. The message line reads &quot;Faulting Interval&quot;.</source>
        <translation>Dans Tovan, choisissez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Tectonique&lt;/span&gt;, sélectionnez &lt;span class=&quot;ui&quot;&gt;Faillage&lt;/span&gt;, indiquez la position de la faille, son rejet (case Rejet) et son pendage, puis appuyez sur OK et ensuite sur &lt;span class=&quot;ui&quot;&gt;Faille&lt;/span&gt;. Chaque couche du compartiment abaissé descend de la valeur du rejet. Une faille dont le pendage diffère de %1 est inclinée, de sorte que le bord du bloc abaissé se décale latéralement d&apos;une couche à l&apos;autre. La faille se déroule une fois et s&apos;arrête d&apos;elle-même ; le panneau d&apos;activité décompte les couches plus anciennes à mesure qu&apos;elles sont remises en ordre. La ligne des messages affiche «&#xa0;Intervalle de faillage&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan each burst drives a column of white and grey pumice up from the vent, billowing sideways as it rises; it spreads into an umbrella cloud that drifts with the wind, and the pumice rains out of it onto the ground. Once the column has risen, the cloud drifts and the fallout comes down faster. After each burst the fall deposit mantles the ground: the first burst covers the whole area the fallout reached with a thin layer, the next few bursts thicken a band round the vent that widens from burst to burst, later bursts cover the whole area again, and wherever the fallout reaches farther than ever before it is thickened too. So the layer, in light cyan or light blue, is thickest at the vent and thins away from it, and farther downwind than upwind. Between bursts it is painted outward from the vent and the activity panel reads &quot;Dormant&quot;. A higher strength means a taller column, a wider spread and more particles. A strength below %1 is labelled &quot;Subplinian Eruption&quot;; %2 and above, &quot;Plinian (Pumice) Eruption&quot;. From %3 up the &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; box can be checked (see &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;).</source>
        <translation>Dans Tovan, chaque salve pousse depuis la bouche une colonne de ponces blanches et grises, qui bouillonne latéralement en montant ; elle s&apos;étale en un nuage en parasol qui dérive avec le vent, et les ponces en retombent sur le sol. Une fois la colonne montée, le nuage dérive et les retombées descendent plus vite. Après chaque salve, le dépôt de retombée drape le terrain : la première salve couvre d&apos;une mince couche toute la zone atteinte par les retombées, les quelques salves suivantes épaississent autour de la bouche une bande qui s&apos;élargit d&apos;une salve à l&apos;autre, les salves ultérieures couvrent de nouveau toute la zone, et partout où les retombées vont plus loin que jamais auparavant, le dépôt est épaissi lui aussi. Ainsi la couche, en cyan clair ou en bleu clair, est la plus épaisse à la bouche et s&apos;amincit en s&apos;en éloignant, et elle s&apos;étend plus loin sous le vent qu&apos;au vent. Entre les salves, elle est peinte de la bouche vers l&apos;extérieur et le panneau d&apos;activité affiche «&#xa0;En sommeil&#xa0;». Une intensité plus élevée donne une colonne plus haute, une dispersion plus large et davantage de particules. Une intensité inférieure à %1 est désignée par «&#xa0;Éruption subplinienne&#xa0;» ; à partir de %2, par «&#xa0;Éruption plinienne (ponce)&#xa0;». À partir de %3, la case &lt;span class=&quot;ui&quot;&gt;Caldeira&lt;/span&gt; peut être cochée (voir &lt;a href=&quot;#Calderas&quot;&gt;caldeiras&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>In Tovan each burst sends two flow fronts out from the vent, one to each side. A front moves on while the ground ahead lies lower than the flow, so the lava follows the slopes and fills the hollows. Each burst lays a new skin over the flows of the bursts before it, which thickens the shield near the vent. After more than five bursts the summit sinks into a pit crater. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Basaltic Lava&lt;/span&gt;; only the location is needed. The message line then reads &quot;Hawaiian (Basaltic) Lava Eruption&quot;.</source>
        <translation>Dans Tovan, chaque salve envoie deux fronts de coulée depuis la bouche éruptive, un de chaque côté. Un front avance tant que le terrain devant lui est plus bas que la coulée : la lave suit donc les pentes et comble les creux. Chaque salve dépose une nouvelle pellicule sur les coulées des salves précédentes, ce qui épaissit le bouclier près de la bouche. Après plus de cinq salves, le sommet s&apos;affaisse en un cratère en puits. Utilisez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Lave basaltique&lt;/span&gt; ; seule la position est nécessaire. La ligne des messages affiche alors «&#xa0;Éruption de lave hawaïenne (basaltique)&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan each burst throws a set of glowing clots from the vent (the &lt;b&gt;Particles&lt;/b&gt; box, up to %1). They fly in arcs, drifted by the wind, and cool as they go: yellow at first, then light red, red and grey, leaving trails; from the second burst on, some black dots wipe out bits of the older trails. Each clot lands as a brown dot and raises the ground where it lands, so burst after burst a scoria cone grows, leaning downwind. After each burst the loose scoria of the new layer slides until no slope is steeper than its angle of repose, and a small crater is cut at the vent. Between bursts the new layer is painted in green, outward from the vent, and the activity panel reads &quot;Dormant&quot;; during a burst it shows the phase and burst numbers, for example &quot;Phase: %2&amp;nbsp;&amp;nbsp;&amp;nbsp;Burst: %3&quot;. Successive cones alternate between dark and light green. A higher strength throws the clots faster, so they fly higher and farther and build a wider cone. Halt ends the eruption once the clots of the burst in flight are down. The message line reads &quot;Strombolian (Scoria) Eruption&quot;.</source>
        <translation>Dans Tovan, chaque salve projette depuis la bouche un ensemble de lambeaux incandescents (la case &lt;b&gt;Particules&lt;/b&gt;, jusqu&apos;à %1). Ils volent en arcs, déportés par le vent, et refroidissent en chemin : jaunes d&apos;abord, puis rouge clair, rouges et gris, en laissant des traînées ; à partir de la deuxième salve, des points noirs effacent des morceaux des traînées plus anciennes. Chaque lambeau retombe en un point brun et exhausse le terrain là où il tombe : salve après salve, un cône de scories grandit donc, penché du côté sous le vent. Après chaque salve, les scories meubles de la nouvelle couche glissent jusqu&apos;à ce qu&apos;aucune pente ne soit plus raide que leur angle de talus naturel, et un petit cratère est creusé à la bouche. Entre les salves, la nouvelle couche est peinte en vert, de la bouche vers l&apos;extérieur, et le panneau d&apos;activité affiche «&#xa0;En sommeil&#xa0;» ; pendant une salve, il montre les numéros de phase et de salve, par exemple «&#xa0;Phase : %2&amp;nbsp;&amp;nbsp;&amp;nbsp;Salve : %3&#xa0;». Les cônes successifs alternent entre vert foncé et vert clair. Une intensité plus élevée projette les lambeaux plus vite : ils volent plus haut et plus loin et édifient un cône plus large. Arrêter termine l&apos;éruption dès que les lambeaux de la salve en vol sont retombés. La ligne des messages affiche «&#xa0;Éruption strombolienne (scories)&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan you give the &lt;span class=&quot;ui&quot;&gt;Scarp Top&lt;/span&gt; (the head of the slide, usually near the summit) and the &lt;span class=&quot;ui&quot;&gt;Scarp Base&lt;/span&gt; (its foot on the flank) in kilometres, and the Heim coefficient. The slide moves from the top towards the base and beyond it. Material is cut out of the flank between the two and two parts in three of it are laid down, in white, in the lowest ground of the run-out zone. Grey dust marks the moving avalanche. The run-out stops where the ground rises above the energy line drawn from the summit at the slope of the Heim coefficient. The hollows fill first; then the avalanche builds a fan. The slide pauses %1 seconds after every sweep of the flank, at every speed, and ends by itself when the swept zone has shrunk; Halt ends it after the sweep in progress. It uses a Heim coefficient of at most %2 and at least %3. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Sector Collapse&lt;/span&gt;; the Erupt button reads &quot;Collapse&quot; and each click runs one collapse. The message line reads &quot;Sector Collapse Eruption&quot;.</source>
        <translation>Dans Tovan, vous indiquez en kilomètres le &lt;span class=&quot;ui&quot;&gt;Haut escarp.&lt;/span&gt; (le haut de l&apos;escarpement, tête du glissement, en général près du sommet) et le &lt;span class=&quot;ui&quot;&gt;Pied escarp.&lt;/span&gt; (le pied de l&apos;escarpement, sur le flanc), ainsi que le coefficient de Heim. Le glissement va du haut vers le pied, et au-delà. Des matériaux sont découpés dans le flanc entre les deux, et les deux tiers en sont déposés, en blanc, dans les points les plus bas de la zone d&apos;épandage. Une poussière grise marque l&apos;avalanche en mouvement. L&apos;épandage s&apos;arrête là où le terrain s&apos;élève au-dessus de la ligne d&apos;énergie tracée depuis le sommet avec la pente du coefficient de Heim. Les creux se remplissent d&apos;abord ; puis l&apos;avalanche édifie un éventail. Le glissement marque une pause de %1 secondes après chaque balayage du flanc, à toutes les vitesses, et se termine de lui-même quand la zone balayée s&apos;est réduite ; Arrêter le termine après le balayage en cours. Il utilise un coefficient de Heim d&apos;au plus %2 et d&apos;au moins %3. Utilisez &lt;span class=&quot;ui&quot;&gt;Paramètres &amp;gt; Effondrement de flanc&lt;/span&gt; ; le bouton Éruption affiche alors «&#xa0;Effondrer&#xa0;» et chaque clic lance un effondrement. La ligne des messages affiche «&#xa0;Éruption avec effondrement de flanc&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan, check the &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; box of a Plinian eruption (strength %1 or more) or of a pyroclastic flow eruption (Heim coefficient %2 or less), and choose the style in the &lt;span class=&quot;ui&quot;&gt;Caldera Style&lt;/span&gt; list. During the eruption a block of the whole layer stack sinks under the vent along ring faults, a little with every burst, and for the first bursts its walls are cut back: a Mazama-type block is narrow and steep-walled, a Valles-type block about %3 km across at full strength; at the end the older layers are cut down where the caldera floor lies below them, and the activity panel shows &quot;(Collapsing)&quot;. A Mazama-type caldera needs a cone: the ground at the vent must stand at least %4 m higher than the ground %5 km away on at least one side. Otherwise OK says &quot;Composite cone structure not found for Mazama Type, using Valles Type&quot; and makes a Valles-type caldera. The message line reads, for example, &quot;Caldera Plinian Eruption (Mazama Type)&quot; or &quot;Caldera Ignimbrite Eruption (Valles Type)&quot;.</source>
        <translation>Dans Tovan, cochez la case &lt;span class=&quot;ui&quot;&gt;Caldeira&lt;/span&gt; d&apos;une éruption plinienne (intensité %1 ou plus) ou d&apos;une éruption à écoulement pyroclastique (coefficient de Heim %2 ou moins), et choisissez le type dans la liste &lt;span class=&quot;ui&quot;&gt;Type de caldeira&lt;/span&gt;. Pendant l&apos;éruption, un bloc de toute la pile de couches s&apos;enfonce sous la bouche le long de failles annulaires, un peu à chaque salve, et lors des premières salves ses parois reculent : un bloc de type Mazama est étroit et à parois raides, un bloc de type Valles large d&apos;environ %3 km à pleine intensité ; à la fin, les couches plus anciennes sont entaillées là où le plancher de la caldeira se trouve sous elles, et le panneau d&apos;activité affiche «&#xa0;(Effondrement)&#xa0;». Une caldeira de type Mazama a besoin d&apos;un cône : le terrain à la bouche doit se trouver au moins %4 m plus haut que le terrain situé à %5 km de là, d&apos;au moins un côté. Sinon, OK affiche «&#xa0;Aucun cône composite trouvé pour le type Mazama ; le type Valles est utilisé&#xa0;» et crée une caldeira de type Valles. La ligne des messages affiche par exemple «&#xa0;Éruption plinienne avec caldeira (Type Mazama)&#xa0;» ou «&#xa0;Éruption ignimbritique avec caldeira (Type Valles)&#xa0;».</translation>
    </message>
    <message>
        <source>In Tovan, check the &lt;span class=&quot;ui&quot;&gt;Diatreme&lt;/span&gt; box of a weak Strombolian eruption (strength %1 or less). The eruption first blasts out a funnel-shaped crater down to the datum, through the older layers; while it digs, the clots that land do not build anything. Then the falling scoria refills it, drawn in magenta, and once the pipe is full to just below the old ground, a new layer opens and a green cone builds on top. The message line reads &quot;Diatreme Eruption&quot;. Erosion in Tovan never wears away diatreme fill.</source>
        <translation>Dans Tovan, cochez la case &lt;span class=&quot;ui&quot;&gt;Diatrème&lt;/span&gt; d&apos;une éruption strombolienne faible (intensité %1 ou moins). L&apos;éruption creuse d&apos;abord un cratère en entonnoir jusqu&apos;au niveau de référence, à travers les couches plus anciennes ; pendant ce creusement, les lambeaux qui retombent ne construisent rien. Puis les scories qui retombent le comblent, dessinées en magenta, et une fois la cheminée remplie jusqu&apos;à juste sous l&apos;ancien sol, une nouvelle couche commence et un cône vert s&apos;édifie par-dessus. La ligne des messages affiche «&#xa0;Éruption de diatrème&#xa0;». Dans Tovan, l&apos;érosion n&apos;use jamais le remplissage de diatrème.</translation>
    </message>
    <message>
        <source>In the &lt;b&gt;boreholes&lt;/b&gt; level the section is covered: you see the landscape, and below the ground only the cores you drill, a narrow strip each. You may drill as many cores as the exercise allows (the window says how many are left); only the units your cores meet are listed, and a fault is met by a core within %1 km of its trace. Export Picture draws the section as you see it, under its cover; Print is disabled, since it would show what the cover hides.</source>
        <translation>Au niveau &lt;b&gt;forages&lt;/b&gt;, la coupe est masquée : vous voyez le paysage et, sous le sol, seulement les carottes que vous forez, une bande étroite chacune. Vous pouvez forer autant de carottes que l&apos;exercice le permet (la fenêtre indique combien il en reste) ; seules les unités que vos carottes rencontrent sont listées, et une faille est rencontrée par une carotte située à moins de %1 km de sa trace. Exporter l&apos;image dessine la coupe telle que vous la voyez, sous son masque ; Imprimer est désactivé, puisqu&apos;il montrerait ce que le masque cache.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Large collapse of the same dome (%1 km&amp;sup2; cut)</source>
        <translation>Grand effondrement du même dôme (%1 km&amp;sup2; enlevés)</translation>
    </message>
    <message>
        <source>Lava flows and a dome cut by a fault</source>
        <translation>Des coulées de lave et un dôme recoupés par une faille</translation>
    </message>
    <message>
        <source>Layer Boundaries</source>
        <translation>Limites des couches</translation>
    </message>
    <message>
        <source>Legend caption</source>
        <translation>Intitulé dans la légende</translation>
    </message>
    <message>
        <source>Lets a &lt;a href=&quot;#Calderas&quot;&gt;caldera&lt;/a&gt; sink under the vent during the eruption. Checking it shows the Caldera Style list. Greyed out outside its range.</source>
        <translation>Fait s&apos;effondrer une &lt;a href=&quot;#Calderas&quot;&gt;caldeira&lt;/a&gt; sous la bouche pendant l&apos;éruption. La cocher affiche la liste Type de caldeira. Grisée hors de sa plage.</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Many volcanoes stand where the crust is being pulled apart, in rifts such as Iceland or the East African Rift. There the crust breaks along &lt;i&gt;normal faults&lt;/i&gt;: the block above a sloping fault plane slides down relative to the block below it. The vertical offset is the &lt;i&gt;throw&lt;/i&gt;; the angle of the fault plane is its &lt;i&gt;dip&lt;/i&gt;. Every layer cut by the fault is offset by the same amount, so a fault shows as a step in the ground and a matching step in each layer beneath.</source>
        <translation>Beaucoup de volcans se dressent là où la croûte est en extension, dans des rifts comme l&apos;Islande ou le rift est-africain. La croûte s&apos;y rompt le long de &lt;i&gt;failles normales&lt;/i&gt; : le bloc situé au-dessus d&apos;un plan de faille incliné glisse vers le bas par rapport au bloc situé en dessous. Le décalage vertical est le &lt;i&gt;rejet&lt;/i&gt; ; l&apos;angle du plan de faille est son &lt;i&gt;pendage&lt;/i&gt;. Chaque couche recoupée par la faille est décalée de la même quantité : une faille apparaît donc comme une marche dans le relief et une marche correspondante dans chacune des couches sous-jacentes.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Menu item</source>
        <translation>Commande de menu</translation>
    </message>
    <message>
        <source>Message line after OK</source>
        <translation>Ligne des messages après OK</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>More particles lay more material per burst and draw more slowly. Typing a strength or Heim coefficient fills in a count between %1 and %2 to match it (for Strombolian eruptions, %3 times the strength). You may type your own count afterwards; OK reduces a count above %4 to %5 and refuses one below %6 with &quot;Please enter a valid particle count&quot;.</source>
        <translation>Plus de particules déposent plus de matériau par salve et se dessinent plus lentement. Saisir une intensité ou un coefficient de Heim inscrit un nombre compris entre %1 et %2 qui lui correspond (pour les éruptions stromboliennes, %3 fois l&apos;intensité). Vous pouvez ensuite saisir votre propre nombre ; OK ramène un nombre supérieur à %4 à %5 et refuse un nombre inférieur à %6 avec «&#xa0;Veuillez saisir une valeur valide pour le nombre de particules&#xa0;».</translation>
    </message>
    <message>
        <source>OK turns anything but &quot;Mazama Type&quot; into &quot;Valles Type&quot;, and a Mazama type without a cone at the vent into a Valles type.</source>
        <translation>OK transforme tout ce qui n&apos;est pas «&#xa0;Type Mazama&#xa0;» en «&#xa0;Type Valles&#xa0;», ainsi qu&apos;un type Mazama sans cône à la bouche en type Valles.</translation>
    </message>
    <message>
        <source>Once the section holds more than %1 layers, a turn starts with a fault one time in five; once it holds more than %2 layers, it starts with a spell of erosion one time in ten.</source>
        <translation>Dès que la coupe contient plus de %1 couches, un tour commence par une faille une fois sur cinq ; dès qu&apos;elle contient plus de %2 couches, il commence par un épisode d&apos;érosion une fois sur dix.</translation>
    </message>
    <message>
        <source>One Erupt and one Halt make one layer. Press Erupt again to add another layer of the same kind with the same values, or choose new parameters. &lt;span class=&quot;ui&quot;&gt;Close&lt;/span&gt; on the panel puts the legend back; the values you confirmed with OK stay in force and Erupt keeps its state.</source>
        <translation>Une pression sur Éruption et une sur Arrêter font une couche. Appuyez de nouveau sur Éruption pour ajouter une autre couche du même type avec les mêmes valeurs, ou choisissez de nouveaux paramètres. &lt;span class=&quot;ui&quot;&gt;Fermer&lt;/span&gt;, sur le panneau, remet la légende ; les valeurs que vous avez confirmées avec OK restent en vigueur et Éruption garde son état.</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Plinian</source>
        <translation>Plinienne</translation>
    </message>
    <message>
        <source>Plinian, Pyroclastic Flow/Surge</source>
        <translation>Plinienne, Écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Plinian, strength %1, six bursts, no wind</source>
        <translation>Plinienne, intensité %1, six salves, sans vent</translation>
    </message>
    <message>
        <source>Pliny the Younger described the eruption of Vesuvius in AD %1 that buried Pompeii; such eruptions carry his name. Silicic magma rich in gas froths into pumice and shatters into ash in the vent, and the mixture rushes out at hundreds of metres per second. It draws in air, heats it, becomes lighter than the air around it and rises as a convecting &lt;i&gt;eruption column&lt;/i&gt;, %2 to more than %3 km high. Where the column has the same density as the air around it, it spreads sideways as an &lt;i&gt;umbrella cloud&lt;/i&gt;, which the wind carries away. Pumice and ash rain out of the cloud. The column of Pinatubo (Philippines) in %4 rose about %5 km. Weaker eruptions of the same kind, with lower columns, are called &lt;i&gt;subplinian&lt;/i&gt;.</source>
        <translation>Pline le Jeune a décrit l&apos;éruption du Vésuve de %1 apr. J.-C., qui ensevelit Pompéi ; les éruptions de ce genre portent son nom. Un magma silicique riche en gaz se transforme en mousse de ponce et se fragmente en cendres dans le conduit, et le mélange jaillit à des centaines de mètres par seconde. Il aspire de l&apos;air, le chauffe, devient plus léger que l&apos;air environnant et s&apos;élève en une &lt;i&gt;colonne éruptive&lt;/i&gt; convective, haute de %2 à plus de %3 km. Là où la colonne a la même densité que l&apos;air environnant, elle s&apos;étale latéralement en un &lt;i&gt;nuage en parasol&lt;/i&gt;, que le vent emporte. Ponces et cendres retombent du nuage. En %4, la colonne du Pinatubo (Philippines) s&apos;est élevée à environ %5 km. Les éruptions plus faibles du même genre, aux colonnes moins hautes, sont dites &lt;i&gt;subpliniennes&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Porter, S. C. (%1). Distribution, morphology, and size frequency of cinder cones on Mauna Kea volcano, Hawaii. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</source>
        <translation>Porter, S. C. (%1). Distribution, morphology, and size frequency of cinder cones on Mauna Kea volcano, Hawaii. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Puts the colour legend back in place of the parameter panel. The chosen eruption stays chosen; choose its menu item again to get its panel back.</source>
        <translation>Remet la légende des couleurs à la place du panneau de paramètres. L&apos;éruption choisie reste choisie ; choisissez de nouveau sa commande de menu pour retrouver son panneau.</translation>
    </message>
    <message>
        <source>Pyle, D. M. (%1). The thickness, volume and grainsize of tephra fall deposits. Bulletin of Volcanology %2, %3&amp;ndash;%4.</source>
        <translation>Pyle, D. M. (%1). The thickness, volume and grainsize of tephra fall deposits. Bulletin of Volcanology %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge</source>
        <translation>Écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Pyroclastic flow on flat ground</source>
        <translation>Écoulement pyroclastique sur terrain plat</translation>
    </message>
    <message>
        <source>R&amp;sup2;</source>
        <translation>R&amp;sup2;</translation>
    </message>
    <message>
        <source>Real pyroclastic density currents have H/L from about %1 for the most mobile to about %2 (Sheridan %3; Hayashi and Self %4). Real avalanches run farther, for their drop, the larger they are: the debris avalanche of Mount St Helens in %5, about %6 km&amp;sup3;, ran about %7 km (Glicken %8), and large avalanches reach H/L of %9 and less (Hs&amp;uuml; %10; Siebert %11).</source>
        <translation>Les courants de densité pyroclastiques réels ont un H/L allant d&apos;environ %1 pour les plus mobiles à environ %2 (Sheridan %3 ; Hayashi et Self %4). Les avalanches réelles vont d&apos;autant plus loin, pour leur dénivelée, qu&apos;elles sont grandes : l&apos;avalanche de débris de Mount St Helens en %5, d&apos;environ %6 km&amp;sup3;, a parcouru environ %7 km (Glicken %8), et les grandes avalanches atteignent des H/L de %9 et moins (Hs&amp;uuml; %10 ; Siebert %11).</translation>
    </message>
    <message>
        <source>Real volcanoes</source>
        <translation>Volcans réels</translation>
    </message>
    <message>
        <source>Redraws the section from the model: it clears the trails of particles, clouds and dust and shows exactly the layers that were laid down.</source>
        <translation>Redessine la coupe à partir du modèle : efface les traînées des particules, des nuages et des poussières et montre exactement les couches qui ont été déposées.</translation>
    </message>
    <message>
        <source>Rowland, S. K. and Garbeil, H. (%1). Slopes of oceanic basalt volcanoes. In: Remote Sensing of Active Volcanism, AGU Geophysical Monograph %2, %3&amp;ndash;%4.</source>
        <translation>Rowland, S. K. et Garbeil, H. (%1). Slopes of oceanic basalt volcanoes. Dans : Remote Sensing of Active Volcanism, AGU Geophysical Monograph %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Run (measured)</source>
        <translation>Parcours (mesuré)</translation>
    </message>
    <message>
        <source>Scoria cone (%1 Strombolian bursts)</source>
        <translation>Cône de scories (%1 salves stromboliennes)</translation>
    </message>
    <message>
        <source>Screen Refresh</source>
        <translation>Rafraîchissement de l&apos;écran</translation>
    </message>
    <message>
        <source>Sector Collapse</source>
        <translation>Effondrement de flanc</translation>
    </message>
    <message>
        <source>Sector Collapse and Tectonic are greyed out while the section is empty: there is nothing yet to collapse, fault or erode. A collapse runs once per click of its button, which reads &quot;Collapse&quot;; a fault runs once and stops by itself; erosion runs until Halt.</source>
        <translation>Effondrement de flanc et Tectonique sont grisés tant que la coupe est vide : il n&apos;y a encore rien qui puisse s&apos;effondrer, être faillé ou être érodé. Un effondrement se déroule une fois par clic sur son bouton, qui affiche «&#xa0;Effondrer&#xa0;» ; une faille se déroule une fois et s&apos;arrête d&apos;elle-même ; l&apos;érosion continue jusqu&apos;à Arrêter.</translation>
    </message>
    <message>
        <source>Sector collapse is never chosen automatically.</source>
        <translation>L&apos;effondrement de flanc n&apos;est jamais choisi automatiquement.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Faulting&lt;/b&gt; or &lt;b&gt;Erosion&lt;/b&gt; first; OK stays greyed out until one is selected. The Erupt button then reads &quot;Fault&quot; or &quot;Erode&quot;. OK sets the message line to &quot;Faulting Interval&quot; or &quot;Erosion Interval&quot; and enables the button. Of the fault boxes OK checks only the Magnitude; the boxes are read when the fault runs.</source>
        <translation>Sélectionnez d&apos;abord &lt;b&gt;Faillage&lt;/b&gt; ou &lt;b&gt;Érosion&lt;/b&gt; ; OK reste grisé tant qu&apos;aucun des deux n&apos;est sélectionné. Le bouton Éruption devient alors «&#xa0;Faille&#xa0;» ou «&#xa0;Éroder&#xa0;». OK affiche dans la ligne des messages «&#xa0;Intervalle de faillage&#xa0;» ou «&#xa0;Intervalle d&apos;érosion&#xa0;» et active le bouton. Parmi les cases de la faille, OK ne vérifie que le Rejet ; les cases sont lues au moment où la faille se produit.</translation>
    </message>
    <message>
        <source>Sets the gravity under which the particles of Strombolian, Plinian and pyroclastic eruptions move. The bottom bar shows the choice.</source>
        <translation>Règle la gravité sous laquelle se déplacent les particules des éruptions stromboliennes, pliniennes et pyroclastiques. La barre du bas indique le choix.</translation>
    </message>
    <message>
        <source>Sheridan, M. F. (%1). Emplacement of pyroclastic flows: a review. Geological Society of America Special Paper %2, %3&amp;ndash;%4.</source>
        <translation>Sheridan, M. F. (%1). Emplacement of pyroclastic flows: a review. Geological Society of America Special Paper %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afficher la légende</translation>
    </message>
    <message>
        <source>Shows every menu, panel, status text and message, and this help, in English, Spanish (Español) or French (Français). Tovan starts in the desktop&apos;s language, then in the one last chosen. The help&apos;s pictures and figures are the same in every language. The words of &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; scripts (and the names of the items they choose, such as &lt;code&gt;mnuPatterns&lt;/code&gt;) stay English, and so do the history and exercise files; a script prints in English unless it asks for a language with &lt;code&gt;language es&lt;/code&gt; or &lt;code&gt;language fr&lt;/code&gt;.</source>
        <translation>Affiche chaque menu, panneau, texte d&apos;état et message, ainsi que cette aide, en anglais (English), en espagnol (Español) ou en français (Français). Tovan démarre dans la langue du bureau, puis dans la dernière choisie. Les images et les chiffres de l&apos;aide sont les mêmes dans toutes les langues. Les mots des scripts &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; (et les noms des commandes qu&apos;ils choisissent, comme &lt;code&gt;mnuPatterns&lt;/code&gt;) restent en anglais, de même que les fichiers d&apos;historique et d&apos;exercice ; un script écrit en anglais, sauf s&apos;il demande une langue avec &lt;code&gt;language es&lt;/code&gt; ou &lt;code&gt;language fr&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Siebert, L. (%1). Large volcanic debris avalanches: characteristics of source areas, deposits, and associated eruptions. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</source>
        <translation>Siebert, L. (%1). Large volcanic debris avalanches: characteristics of source areas, deposits, and associated eruptions. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Silicic Lava</source>
        <translation>Lave silicique</translation>
    </message>
    <message>
        <source>Silicic dome (%1 bursts of dome lava)</source>
        <translation>Dôme silicique (%1 salves de lave de dôme)</translation>
    </message>
    <message>
        <source>Silicic lavas (dacite and rhyolite, about %1 to %2 percent silica) are cooler, roughly %3 to %4 &amp;deg;C, and millions of times stiffer than basalt. They squeeze out of the vent like toothpaste and pile up into a steep-sided &lt;i&gt;lava dome&lt;/i&gt; a few hundred metres high, moving only metres a day. Mount St Helens grew domes of this kind from %5 to %6 and again from %7 to %8. The front of a growing dome often breaks off and falls as a hot avalanche of blocks and ash: a small pyroclastic flow.</source>
        <translation>Les laves siliciques (dacite et rhyolite, environ %1 à %2 pour cent de silice) sont plus froides, à peu près %3 à %4 &amp;deg;C, et des millions de fois plus visqueuses que le basalte. Elles sortent de la bouche comme du dentifrice et s&apos;entassent en un &lt;i&gt;dôme de lave&lt;/i&gt; aux flancs raides, haut de quelques centaines de mètres, qui n&apos;avance que de quelques mètres par jour. Le mont Saint Helens a fait croître des dômes de ce genre de %5 à %6, puis de nouveau de %7 à %8. Le front d&apos;un dôme en croissance se détache souvent et s&apos;écroule en une avalanche brûlante de blocs et de cendres : un petit écoulement pyroclastique.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Small collapse of a dome (%1 km&amp;sup2; of section cut)</source>
        <translation>Petit effondrement d&apos;un dôme (%1 km&amp;sup2; de coupe enlevés)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Started with the &quot;a&quot; switch (see &lt;a href=&quot;#Starting&quot;&gt;starting the program&lt;/a&gt;), the automatic mode begins by itself as soon as the window opens.</source>
        <translation>Lancé avec l&apos;option «&#xa0;a&#xa0;» (voir &lt;a href=&quot;#Starting&quot;&gt;démarrer le programme&lt;/a&gt;), le mode automatique démarre de lui-même dès que la fenêtre s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Static Eruption</source>
        <translation>Éruption statique</translation>
    </message>
    <message>
        <source>Strombolian</source>
        <translation>Strombolienne</translation>
    </message>
    <message>
        <source>Strombolian, Plinian</source>
        <translation>Strombolienne, Plinienne</translation>
    </message>
    <message>
        <source>Strombolian, Plinian, Pyroclastic Flow/Surge</source>
        <translation>Strombolienne, Plinienne, Écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Tectonic steps: &lt;a href=&quot;#Faulting&quot;&gt;faulting&lt;/a&gt;, &lt;a href=&quot;#Erosion&quot;&gt;erosion&lt;/a&gt;</source>
        <translation>Étapes tectoniques : &lt;a href=&quot;#Faulting&quot;&gt;faillage&lt;/a&gt;, &lt;a href=&quot;#Erosion&quot;&gt;érosion&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The &lt;a href=&quot;#Heim&quot;&gt;Heim coefficient&lt;/a&gt; of the flows: the smaller, the farther they run. On an empty section choosing the kind sets it to %1; a value above %2 is replaced by %3. OK limits it to the range and shows it with two decimals.</source>
        <translation>Le &lt;a href=&quot;#Heim&quot;&gt;coefficient de Heim&lt;/a&gt; des écoulements : plus il est petit, plus ils vont loin. Sur une coupe vide, choisir le type le règle à %1 ; une valeur supérieure à %2 est remplacée par %3. OK le ramène dans la plage et l&apos;affiche avec deux décimales.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Exercise&lt;/b&gt; window beside the section lists the units, youngest at the top. Drag a unit to its place, or choose it and press &lt;span class=&quot;ui&quot;&gt;Move Up&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;Move Down&lt;/span&gt; (&lt;b&gt;Ctrl+Up&lt;/b&gt; and &lt;b&gt;Ctrl+Down&lt;/b&gt;). For an eruption&apos;s deposit you may also mark where its vent was: choose the unit, press &lt;span class=&quot;ui&quot;&gt;Mark Vent&lt;/span&gt;, then click the section there (or choose the column with the keys and press &lt;b&gt;Space&lt;/b&gt;). &lt;span class=&quot;ui&quot;&gt;Check&lt;/span&gt; (also &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Check&lt;/span&gt;) grades the reading:</source>
        <translation>La fenêtre &lt;b&gt;Exercice&lt;/b&gt;, à côté de la coupe, liste les unités, la plus récente en haut. Faites glisser une unité à sa place, ou choisissez-la et appuyez sur &lt;span class=&quot;ui&quot;&gt;Monter&lt;/span&gt; ou &lt;span class=&quot;ui&quot;&gt;Descendre&lt;/span&gt; (&lt;b&gt;Ctrl+Haut&lt;/b&gt; et &lt;b&gt;Ctrl+Bas&lt;/b&gt;). Pour le dépôt d&apos;une éruption, vous pouvez aussi marquer l&apos;emplacement de sa bouche : choisissez l&apos;unité, appuyez sur &lt;span class=&quot;ui&quot;&gt;Marquer la bouche&lt;/span&gt;, puis cliquez sur la coupe à cet endroit (ou choisissez la colonne avec les touches et appuyez sur &lt;b&gt;Espace&lt;/b&gt;). &lt;span class=&quot;ui&quot;&gt;Vérifier&lt;/span&gt; (ou &lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Vérifier&lt;/span&gt;) note la lecture :</translation>
    </message>
    <message>
        <source>The &lt;b&gt;time view&lt;/b&gt; draws the history as a chronostratigraphic (or Wheeler) diagram, on the section&apos;s distance axis: one row for each event, the oldest at the bottom and the newest at the top, and in each row what that event laid down at each distance. A deposit that is still in the section is drawn in its layer&apos;s colour, full; where a later crater, caldera, collapse, erosion or fault took it away, it is drawn pale and hatched. A line across the middle of a row marks the ground that an eruption&apos;s crater or caldera, a collapse or erosion removed, and an upright bar marks where a fault cut the ground. &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Time View&lt;/span&gt; opens it in a window under the section, as wide as the section, so that its distances stand under the section&apos;s; its &lt;span class=&quot;ui&quot;&gt;Export&lt;/span&gt; button saves it as a PNG or SVG picture, on black or on white, and &lt;span class=&quot;ui&quot;&gt;Print&lt;/span&gt; prints it. (The script runner, &lt;code&gt;tovan-batch&lt;/code&gt;, draws it too, with its &lt;code&gt;timeview&lt;/code&gt; action.) When a history is read with its file, Tovan makes again what each event did by running the history once more, unseen, from where it began: the empty section, or the file it began with (&quot;Opened NAME&quot;) when that file lies beside the one read. Where it cannot know (that file is not at hand as it was), and for an event a re-run skipped, the row says so in words.</source>
        <translation>La &lt;b&gt;vue temporelle&lt;/b&gt; dessine l&apos;historique sous forme de diagramme chronostratigraphique (ou diagramme de Wheeler), sur l&apos;axe des distances de la coupe : une ligne pour chaque événement, le plus ancien en bas et le plus récent en haut, et dans chaque ligne ce que cet événement a déposé à chaque distance. Un dépôt encore présent dans la coupe est dessiné en plein, dans la couleur de sa couche ; là où un cratère, une caldeira, un effondrement, une érosion ou une faille postérieurs l&apos;ont enlevé, il est dessiné pâle et hachuré. Un trait au milieu d&apos;une ligne marque le terrain qu&apos;ont enlevé le cratère ou la caldeira d&apos;une éruption, un effondrement ou une érosion, et une barre verticale marque l&apos;endroit où une faille a coupé le terrain. &lt;span class=&quot;ui&quot;&gt;Affichage &amp;gt; Vue temporelle&lt;/span&gt; l&apos;ouvre dans une fenêtre sous la coupe, aussi large que la coupe, de sorte que ses distances se trouvent sous celles de la coupe ; son bouton &lt;span class=&quot;ui&quot;&gt;Exporter&lt;/span&gt; l&apos;enregistre en image PNG ou SVG, sur fond noir ou blanc, et &lt;span class=&quot;ui&quot;&gt;Imprimer&lt;/span&gt; l&apos;imprime. (L&apos;exécuteur de scripts, &lt;code&gt;tovan-batch&lt;/code&gt;, la dessine aussi, avec son action &lt;code&gt;timeview&lt;/code&gt;.) Quand un historique est lu avec son fichier, Tovan refait ce que chaque événement a fait en rejouant l&apos;historique, sans l&apos;afficher, depuis son début : la coupe vide, ou le fichier par lequel il a commencé («&#xa0;Fichier ouvert : NOM&#xa0;») quand ce fichier se trouve à côté de celui qui est lu. Là où il ne peut pas le savoir (ce fichier n&apos;est pas disponible tel qu&apos;il était), et pour un événement qu&apos;une relance a ignoré, la ligne l&apos;indique en toutes lettres.</translation>
    </message>
    <message>
        <source>The Heim coefficient is the height a landslide or flow falls, H, divided by the distance it runs, L: H/L. Draw a straight line that falls from the starting point at this slope: the &lt;i&gt;energy line&lt;/i&gt;. Wherever the ground lies below the line, the moving mass still has speed to spare, and the gap between line and ground measures how fast it goes. Where the ground rises to meet the line, the mass stops. A small Heim coefficient means a gentle energy line and a long run. A rock fall of a few boulders has a Heim coefficient near %1, the slope of a scree. Small block-and-ash flows from collapsing domes have about %2 to %3. Large pumice flows and large volcanic debris avalanches have %4 or less and can run for tens of kilometres.</source>
        <translation>Le coefficient de Heim est la hauteur de chute d&apos;un glissement de terrain ou d&apos;un écoulement, H, divisée par la distance qu&apos;il parcourt, L : H/L. Tracez une droite qui descend depuis le point de départ avec cette pente : c&apos;est la &lt;i&gt;ligne d&apos;énergie&lt;/i&gt;. Partout où le terrain se trouve sous la ligne, la masse en mouvement a encore de la vitesse à revendre, et l&apos;écart entre la ligne et le sol mesure sa vitesse. Là où le terrain remonte jusqu&apos;à la ligne, la masse s&apos;arrête. Un petit coefficient de Heim signifie une ligne d&apos;énergie peu inclinée et un long parcours. Une chute de quelques blocs a un coefficient de Heim proche de %1, la pente d&apos;un éboulis. Les petits écoulements de blocs et de cendres issus de dômes qui s&apos;effondrent ont environ %2 à %3. Les grands écoulements de ponces et les grandes avalanches de débris volcaniques ont %4 ou moins et peuvent parcourir des dizaines de kilomètres.</translation>
    </message>
    <message>
        <source>The Heim coefficient of the avalanche. Choosing the kind replaces a value above %1 by %2. A value of %3 or more brings the warning &quot;If Heim Coef. too large, avalanche may unrealistic!&quot; once you have finished typing it (Enter, leaving the box, or OK); the collapse itself uses at most %4 and at least %5.</source>
        <translation>Le coefficient de Heim de l&apos;avalanche. Choisir le type remplace une valeur supérieure à %1 par %2. Une valeur de %3 ou plus provoque l&apos;avertissement «&#xa0;Si le coef. de Heim est trop grand, l&apos;avalanche peut être irréaliste !&#xa0;» une fois la saisie terminée (Entrée, sortie de la case ou OK) ; l&apos;effondrement lui-même utilise au plus %4 et au moins %5.</translation>
    </message>
    <message>
        <source>The core is the column as the section draws it. Where a crater cut into older layers and a later eruption filled it, the fill shows inside the older layers, and so it does in the core: an older layer can appear twice, above and below the fill. Where a caldera sank below the datum and was filled only part way, the blue strip shows above the fill, and the core has a Basement row there too. There is one core window: a click elsewhere moves it to the new column. It follows the section: after a run, an Undo, a New or an Open it shows its column as it now is.</source>
        <translation>La carotte est la colonne telle que la coupe la dessine. Là où un cratère a entaillé des couches plus anciennes et où une éruption ultérieure l&apos;a comblé, le remplissage apparaît à l&apos;intérieur des couches plus anciennes, et il en va de même dans la carotte : une couche plus ancienne peut y figurer deux fois, au-dessus et au-dessous du remplissage. Là où une caldeira s&apos;est enfoncée sous le niveau de référence et n&apos;a été comblée qu&apos;en partie, la bande bleue apparaît au-dessus du remplissage, et la carotte a là aussi une ligne Socle. Il n&apos;y a qu&apos;une fenêtre de carotte : un clic ailleurs la fait passer à la nouvelle colonne. Elle suit la coupe : après un lancement, Annuler, Nouveau ou Ouvrir, elle montre sa colonne telle qu&apos;elle est désormais.</translation>
    </message>
    <message>
        <source>The fall deposit is thickest and coarsest near the vent and thins away from it. The biggest pumice falls out first, close to the column, and the cloud spreads over a wider and wider area as it travels, so each square kilometre farther out receives less. The deposit thins more slowly downwind than upwind. Because it falls from the sky, it drapes the land like snow, with almost the same thickness on ridges as in valleys. That is how geologists tell a fall deposit from a flow deposit, which is thick in the valleys and thin on the ridges.</source>
        <translation>Le dépôt de retombée est le plus épais et le plus grossier près de la bouche et s&apos;amincit en s&apos;en éloignant. Les plus grosses ponces tombent en premier, près de la colonne, et le nuage s&apos;étale sur une surface de plus en plus grande à mesure qu&apos;il avance : chaque kilomètre carré plus éloigné en reçoit donc moins. Le dépôt s&apos;amincit plus lentement sous le vent qu&apos;au vent. Comme il tombe du ciel, il drape le relief comme la neige, avec presque la même épaisseur sur les crêtes que dans les vallées. C&apos;est ainsi que les géologues distinguent un dépôt de retombée d&apos;un dépôt d&apos;écoulement, qui est épais dans les vallées et mince sur les crêtes.</translation>
    </message>
    <message>
        <source>The foot of the failing flank; the slide runs from the top towards it and beyond. OK refuses a value outside the range with &quot;Please enter a valid scarp base location&quot;.</source>
        <translation>Le pied du flanc qui cède ; le glissement part du haut vers ce pied et au-delà. OK refuse une valeur hors de la plage avec «&#xa0;Veuillez saisir une valeur valide pour la position du pied de l&apos;escarpement&#xa0;».</translation>
    </message>
    <message>
        <source>The history is always written at Normal speed, Earth gravity and a speed calibration of %1, whatever the Options say and however fast the machine is, so the same seed gives the same exercise everywhere; the Options are left as they were. A history that leaves fewer than two thirds of its deposits in sight is drawn again from the next seed (the same next seed on every machine).</source>
        <translation>L&apos;historique est toujours écrit en vitesse normale, avec la gravité terrestre et un étalonnage de vitesse de %1, quels que soient les réglages des Options et la rapidité de la machine, de sorte que la même graine donne partout le même exercice ; les Options restent telles qu&apos;elles étaient. Un historique qui laisse visibles moins des deux tiers de ses dépôts est tiré de nouveau à partir de la graine suivante (la même graine suivante sur toutes les machines).</translation>
    </message>
    <message>
        <source>The island volcano Stromboli, north of Sicily, has erupted in the same way for more than two thousand years. Large bubbles of gas rise through basaltic magma and burst at the surface every few minutes, each burst throwing out clots of glowing magma. The clots fly on ballistic paths, like thrown stones, and cool from yellow-white to red to black on the way. They land as &lt;i&gt;scoria&lt;/i&gt; (frothy, cindery rock), &lt;i&gt;lapilli&lt;/i&gt; (%1 to %2 mm) and &lt;i&gt;bombs&lt;/i&gt; (larger than %3 mm). The scoria piles up around the vent into a &lt;i&gt;scoria cone&lt;/i&gt; (cinder cone) with a crater on top. Loose scoria cannot stand steeper than its angle of repose, so the cone&apos;s flanks stand at about %4 to %5 degrees. Wind carries the smaller clots downwind, so cones grow lopsided. The cone of Par&amp;iacute;cutin in Mexico grew from a cornfield to over %6 m between %7 and %8.</source>
        <translation>Le volcan insulaire Stromboli, au nord de la Sicile, entre en éruption de la même manière depuis plus de deux mille ans. De grosses bulles de gaz montent dans le magma basaltique et éclatent à la surface toutes les quelques minutes, chaque explosion projetant des lambeaux de magma incandescent. Ces lambeaux suivent des trajectoires balistiques, comme des pierres lancées, et refroidissent en chemin, passant du blanc-jaune au rouge puis au noir. Ils retombent sous forme de &lt;i&gt;scories&lt;/i&gt; (roche bulleuse, semblable à du mâchefer), de &lt;i&gt;lapilli&lt;/i&gt; (%1 à %2 mm) et de &lt;i&gt;bombes&lt;/i&gt; (plus de %3 mm). Les scories s&apos;accumulent autour de la bouche en un &lt;i&gt;cône de scories&lt;/i&gt; surmonté d&apos;un cratère. Des scories meubles ne peuvent pas tenir avec une pente plus raide que leur angle de talus naturel : les flancs du cône sont donc inclinés d&apos;environ %4 à %5 degrés. Le vent emporte les plus petits lambeaux : les cônes grandissent de façon dissymétrique. Le cône du Parícutin, au Mexique, est passé d&apos;un champ de maïs à plus de %6 m de haut entre %7 et %8.</translation>
    </message>
    <message>
        <source>The measuring line</source>
        <translation>La ligne de mesure</translation>
    </message>
    <message>
        <source>The mobility of a flow or an avalanche is told by H/L, the drop from its source to the far end of its deposit over the distance (the slope of the energy line). The program&apos;s pyroclastic flows and sector collapses both run on the energy line of the Heim coefficient you give. A flow&apos;s line starts above its vent at the height its fastest flow would have fallen from to reach its launch speed (the top of the column&apos;s collapse); a collapse&apos;s at its summit.</source>
        <translation>La mobilité d&apos;un écoulement ou d&apos;une avalanche se mesure par H/L, la dénivelée entre sa source et l&apos;extrémité la plus lointaine de son dépôt, divisée par la distance (la pente de la ligne d&apos;énergie). Les écoulements pyroclastiques et les effondrements de flanc du programme suivent tous deux la ligne d&apos;énergie du coefficient de Heim que vous donnez. La ligne d&apos;un écoulement part au-dessus de sa bouche, à la hauteur d&apos;où son écoulement le plus rapide aurait dû tomber pour atteindre sa vitesse de lancement (le sommet de la colonne qui s&apos;effondre) ; celle d&apos;un effondrement part de son sommet.</translation>
    </message>
    <message>
        <source>The options last until the program ends; every start begins with sound on (when the computer has a sound device), Earth gravity and normal speed. Elevation Scale, Layer Boundaries, Patterns and the Language are remembered from one start to the next. The whole menu is greyed out while an eruption runs.</source>
        <translation>Les options valent jusqu&apos;à la fermeture du programme ; chaque démarrage commence avec le son activé (quand l&apos;ordinateur a un périphérique audio), la gravité terrestre et la vitesse normale. Échelle d&apos;altitude, Limites des couches, Motifs et la Langue sont mémorisés d&apos;un démarrage à l&apos;autre. Tout le menu est grisé pendant qu&apos;une éruption se déroule.</translation>
    </message>
    <message>
        <source>The pairs you had wrong are drawn on the section as red arrows, from the older unit&apos;s letter to the younger one&apos;s, where the section shows the two touching (at most forty). They stay until you change your reading.</source>
        <translation>Les paires que vous aviez mal ordonnées sont dessinées sur la coupe sous forme de flèches rouges, de la lettre de l&apos;unité la plus ancienne à celle de la plus récente, là où la coupe montre les deux en contact (quarante au plus). Elles restent jusqu&apos;à ce que vous changiez votre lecture.</translation>
    </message>
    <message>
        <source>The program (measured)</source>
        <translation>Le programme (mesuré)</translation>
    </message>
    <message>
        <source>The readout under the pointer ends with the ground&apos;s slope at that column, in degrees, positive where the ground rises to the right: the straight line through the ground of the five columns (%1 m) around it.</source>
        <translation>La bulle du pointeur se termine par la pente du terrain à cette colonne, en degrés, positive là où le terrain monte vers la droite : celle de la droite ajustée sur le terrain des cinq colonnes (%1 m) qui l&apos;entourent.</translation>
    </message>
    <message>
        <source>The script runner, &lt;code&gt;tovan-batch&lt;/code&gt;, sets and answers exercises too: &lt;code&gt;exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]&lt;/code&gt;, &lt;code&gt;units&lt;/code&gt;, &lt;code&gt;drill X&lt;/code&gt;, &lt;code&gt;answer order L1,L2,...&lt;/code&gt;, &lt;code&gt;answer vent LABEL X&lt;/code&gt;, &lt;code&gt;grade&lt;/code&gt; and &lt;code&gt;answer key&lt;/code&gt;, and &lt;code&gt;exercise save FILE&lt;/code&gt; and &lt;code&gt;exercise open FILE&lt;/code&gt; for the file. So a teacher can make the answer keys of a whole set of seeds at once, or mark readings handed in as lists of letters.</source>
        <translation>L&apos;exécuteur de scripts, &lt;code&gt;tovan-batch&lt;/code&gt;, prépare et résout lui aussi des exercices : &lt;code&gt;exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]&lt;/code&gt;, &lt;code&gt;units&lt;/code&gt;, &lt;code&gt;drill X&lt;/code&gt;, &lt;code&gt;answer order L1,L2,...&lt;/code&gt;, &lt;code&gt;answer vent LABEL X&lt;/code&gt;, &lt;code&gt;grade&lt;/code&gt; et &lt;code&gt;answer key&lt;/code&gt;, ainsi que &lt;code&gt;exercise save FILE&lt;/code&gt; et &lt;code&gt;exercise open FILE&lt;/code&gt; pour le fichier. Un enseignant peut ainsi produire d&apos;un coup les corrigés de toute une série de graines, ou noter des lectures rendues sous forme de listes de lettres.</translation>
    </message>
    <message>
        <source>The section is drawn at true scale: a column and an elevation unit are both %1 m, so slopes, run-outs and thicknesses can be measured and set beside real volcanoes (see &lt;a href=&quot;howreal.html#HowReal&quot;&gt;how real is it?&lt;/a&gt;). Nothing here changes the section: the overlays and the exaggeration are drawn over it, and Export Picture and Print show them as the window does (Print shows the measuring line too).</source>
        <translation>La coupe est dessinée à l&apos;échelle réelle : une colonne et une unité d&apos;altitude valent toutes deux %1 m, si bien que les pentes, les distances parcourues et les épaisseurs peuvent être mesurées et comparées à celles de volcans réels (voir &lt;a href=&quot;howreal.html#HowReal&quot;&gt;est-ce réaliste ?&lt;/a&gt;). Rien ici ne modifie la coupe : les superpositions et l&apos;exagération sont dessinées par-dessus, et Exporter l&apos;image et Imprimer les montrent comme la fenêtre (Imprimer montre aussi la ligne de mesure).</translation>
    </message>
    <message>
        <source>The section is drawn at true scale: a column and an elevation unit are both %1 m. So you can measure it as you would a real landscape, with the tools of the window (the slope in the pointer&apos;s readout, a Shift-drag that measures a line, the thinning chart, the energy line) or with the &lt;span class=&quot;ui&quot;&gt;slope&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;measure&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;thinning&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;energyline&lt;/span&gt; lines of a &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; script. This page sets what the program makes beside what is measured on real volcanoes. Every figure of the program below was measured by this very build, from the seeded scripts in the folder &lt;span class=&quot;ui&quot;&gt;data/howreal&lt;/span&gt; of the source (each script says what it builds); the published figures are given with their sources.</source>
        <translation>La coupe est dessinée à l&apos;échelle réelle : une colonne et une unité d&apos;altitude valent toutes deux %1 m. Vous pouvez donc la mesurer comme un paysage réel, avec les outils de la fenêtre (la pente dans la bulle du pointeur, un glisser avec Maj qui mesure une ligne, le diagramme d&apos;amincissement, la ligne d&apos;énergie) ou avec les lignes &lt;span class=&quot;ui&quot;&gt;slope&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;measure&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;thinning&lt;/span&gt; et &lt;span class=&quot;ui&quot;&gt;energyline&lt;/span&gt; d&apos;un script &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt;. Cette page met ce que produit le programme en regard de ce qui est mesuré sur des volcans réels. Chaque chiffre du programme donné ci-dessous a été mesuré par cette compilation même du programme, à partir des scripts à graine fixe du dossier &lt;span class=&quot;ui&quot;&gt;data/howreal&lt;/span&gt; des sources (chaque script indique ce qu&apos;il construit) ; les chiffres publiés sont donnés avec leurs sources.</translation>
    </message>
    <message>
        <source>The thickness of a real Plinian fall deposit falls off exponentially with distance from the vent: plotted on a logarithmic thickness axis against distance it lies on a straight line, or on two or three straight segments (Pyle %1; Fierstein and Nathenson %2). The distance over which the thickness halves (the half-distance) measures how widely the eruption spread its tephra. The &lt;span class=&quot;ui&quot;&gt;Thinning Chart&lt;/span&gt; of the View menu draws the youngest Plinian layer in that way, with each side&apos;s fitted line, its half-distance and R&amp;sup2; (%3 for a perfect straight line).</source>
        <translation>L&apos;épaisseur d&apos;un dépôt de retombée plinien réel décroît exponentiellement avec la distance à la bouche : reportée sur un axe des épaisseurs logarithmique en fonction de la distance, elle s&apos;aligne sur une droite, ou sur deux ou trois segments de droite (Pyle %1 ; Fierstein et Nathenson %2). La distance sur laquelle l&apos;épaisseur diminue de moitié (la demi-distance) mesure l&apos;étendue sur laquelle l&apos;éruption a répandu ses téphras. Le &lt;span class=&quot;ui&quot;&gt;Diagramme d&apos;amincissement&lt;/span&gt; du menu Affichage représente ainsi la couche plinienne la plus récente, avec la droite ajustée de chaque côté, sa demi-distance et le R&amp;sup2; (%3 pour une droite parfaite).</translation>
    </message>
    <message>
        <source>The thinning of a fall deposit</source>
        <translation>L&apos;amincissement d&apos;un dépôt de retombée</translation>
    </message>
    <message>
        <source>The throw: how far the down-thrown block drops. %1 drops it by %2 m. %3 does nothing. A layer top at or below the datum is not lowered, and the up-thrown side never moves, however large the throw. OK refuses a throw beyond %4 (or below -%5) with &quot;Please enter a valid fault magnitude&quot;.</source>
        <translation>Le rejet : de combien le compartiment abaissé s&apos;enfonce. %1 l&apos;abaisse de %2 m. %3 ne fait rien. Un toit de couche situé au niveau de référence ou en dessous n&apos;est pas abaissé, et le compartiment soulevé ne bouge jamais, quel que soit le rejet. OK refuse un rejet supérieur à %4 (ou inférieur à -%5) avec «&#xa0;Veuillez saisir un rejet de faille valide&#xa0;».</translation>
    </message>
    <message>
        <source>The vent wanders between turns, by steps that depend on the two eruption kinds. It stays between %1 km and %2 km from the left edge.</source>
        <translation>La bouche éruptive se déplace d&apos;un tour à l&apos;autre, par pas qui dépendent des deux types d&apos;éruption. Elle reste entre %1 km et %2 km du bord gauche.</translation>
    </message>
    <message>
        <source>The whole lesson can be done from the keyboard: Alt+F, M opens the sample; Alt+P, B chooses Basaltic Lava with its location ready to type; Enter presses OK, then Erupt, then Halt; Ctrl+Z undoes, Ctrl+S saves.</source>
        <translation>Toute la leçon peut se faire au clavier : Alt+F, M ouvre l&apos;exemple ; Alt+P, B choisit Lave basaltique avec sa position prête à être saisie ; Entrée appuie sur OK, puis sur Éruption, puis sur Arrêter ; Ctrl+Z annule, Ctrl+S enregistre.</translation>
    </message>
    <message>
        <source>The youngest Plinian layer&apos;s thickness against the distance from its vent, on a logarithmic thickness axis: downwind (filled) and upwind (hollow) as two series, each with its fitted straight line (an exponential thinning), the distance over which the thickness halves and R&amp;sup2;. With no wind, right is downwind. Choose another layer in the chart&apos;s list, or click a layer&apos;s row in the drill core while the chart is open. &lt;span class=&quot;ui&quot;&gt;Copy&lt;/span&gt; puts the points on the clipboard as CSV; &lt;span class=&quot;ui&quot;&gt;Export PNG&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;Export SVG&lt;/span&gt; write the chart to a file.</source>
        <translation>L&apos;épaisseur de la couche plinienne la plus récente en fonction de la distance à sa bouche, sur un axe des épaisseurs logarithmique : sous le vent (points pleins) et au vent (points creux) en deux séries, chacune avec sa droite ajustée (un amincissement exponentiel), la distance sur laquelle l&apos;épaisseur diminue de moitié et le R&amp;sup2;. Sans vent, le côté droit compte comme sous le vent. Choisissez une autre couche dans la liste du diagramme, ou cliquez sur la ligne d&apos;une couche dans la carotte pendant que le diagramme est ouvert. &lt;span class=&quot;ui&quot;&gt;Copier&lt;/span&gt; place les points dans le presse-papiers au format CSV ; &lt;span class=&quot;ui&quot;&gt;Exporter en PNG&lt;/span&gt; et &lt;span class=&quot;ui&quot;&gt;Exporter en SVG&lt;/span&gt; écrivent le diagramme dans un fichier.</translation>
    </message>
    <message>
        <source>Thinning Chart (View menu)</source>
        <translation>Diagramme d&apos;amincissement (menu Affichage)</translation>
    </message>
    <message>
        <source>Throws the flows to one side, away from the highest ground within %1 km of the vent; the wind box is then not used for the flows.</source>
        <translation>Projette les écoulements d&apos;un seul côté, à l&apos;opposé du point le plus haut situé à moins de %1 km de la bouche ; la case du vent n&apos;est alors pas utilisée pour les écoulements.</translation>
    </message>
    <message>
        <source>Topographic files are plain text, so a class can keep a volcano and come back to it in the next lesson, or a teacher can prepare a landscape in advance. The default file is TOVAN2.TOP; the &quot;l&quot; switch reads it at start and at every File &amp;gt; New, from the current folder or else from the program&apos;s data folder.</source>
        <translation>Les fichiers topographiques sont en texte brut : une classe peut donc garder un volcan et le reprendre à la leçon suivante, ou un enseignant peut préparer un paysage à l&apos;avance. Le fichier par défaut est TOVAN2.TOP ; l&apos;option «&#xa0;l&#xa0;» le lit au démarrage et à chaque Fichier &amp;gt; Nouveau, depuis le dossier courant ou, à défaut, depuis le dossier de données du programme.</translation>
    </message>
    <message>
        <source>Tovan Help</source>
        <translation>Aide de Tovan</translation>
    </message>
    <message>
        <source>Tovan keeps the story of the section as it is written: every run is an event of its history, with what it was (the eruption kind, &quot;Faulting&quot; or &quot;Erosion&quot;), the layer it opened, every parameter it used and how it ended (by itself, or by Halt). An automatic run makes one event a turn, and one for each of its faulting and erosion intervals. &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; writes the history beside the topographic file, as NAME.TOP.history, a text file one event a line; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open&lt;/span&gt; reads it when it was saved with that very file. A file opened without a history of its own starts one with the event &quot;Opened NAME&quot;, and File &amp;gt; New starts an empty one. Undo takes back a run&apos;s events with it, and Redo brings them back.</source>
        <translation>Tovan garde l&apos;histoire de la coupe au fur et à mesure qu&apos;elle s&apos;écrit : chaque lancement est un événement de son historique, avec ce qu&apos;il était (le type d&apos;éruption, «&#xa0;Faillage&#xa0;» ou «&#xa0;Érosion&#xa0;»), la couche qu&apos;il a ouverte, chaque paramètre qu&apos;il a utilisé et la façon dont il s&apos;est terminé (de lui-même, ou par Arrêter). Un lancement automatique produit un événement par tour, et un pour chacun de ses intervalles de faillage et d&apos;érosion. &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Enregistrer&lt;/span&gt; écrit l&apos;historique à côté du fichier topographique, sous le nom NAME.TOP.history, un fichier texte à raison d&apos;un événement par ligne ; &lt;span class=&quot;ui&quot;&gt;Fichier &amp;gt; Ouvrir&lt;/span&gt; le lit lorsqu&apos;il a été enregistré avec ce fichier même. Un fichier ouvert sans historique propre en commence un avec l&apos;événement «&#xa0;Fichier ouvert : NOM&#xa0;», et Fichier &amp;gt; Nouveau en commence un vide. Annuler retire avec lui les événements d&apos;un lancement, et Rétablir les ramène.</translation>
    </message>
    <message>
        <source>Tovan moves each flow particle like a block sliding with friction, with the Heim coefficient as its coefficient of friction: a particle speeds up while it lies below the energy line drawn from the vent and slows down above it. A low Heim coefficient also launches the flows faster and gives more particles per burst.</source>
        <translation>Tovan déplace chaque particule d&apos;écoulement comme un bloc qui glisse avec frottement, le coefficient de Heim servant de coefficient de frottement : une particule accélère tant qu&apos;elle se trouve sous la ligne d&apos;énergie tracée depuis la bouche et ralentit au-dessus. Un faible coefficient de Heim lance aussi les écoulements plus vite et donne davantage de particules par salve.</translation>
    </message>
    <message>
        <source>Tovan shows a slice through the ground, %1 km wide, and lets you build volcanoes on it one eruption at a time. Every eruption adds one coloured layer of rock. Lava flows build shields and domes, explosive eruptions build scoria cones and blankets of pumice, hot flows of ash fill the valleys, and calderas, landslides, faults and erosion cut into everything that lies below. After a few eruptions the section reads like a real volcanic landscape, and you can see how it was made.</source>
        <translation>Tovan montre une tranche du sous-sol, large de %1 km, et vous permet d&apos;y construire des volcans, une éruption après l&apos;autre. Chaque éruption ajoute une couche de roche colorée. Les coulées de lave édifient des boucliers et des dômes, les éruptions explosives des cônes de scories et des nappes de ponces, les écoulements de cendres brûlantes comblent les vallées, et les caldeiras, les glissements de terrain, les failles et l&apos;érosion entaillent tout ce qui se trouve en dessous. Après quelques éruptions, la coupe se lit comme un véritable paysage volcanique, et vous pouvez voir comment il s&apos;est formé.</translation>
    </message>
    <message>
        <source>Turns the sounds on and off. Each process has its own sound: the dike rising and cooling, lava, a dome, Strombolian bursts, a Plinian column, pyroclastic surges, the settling of the ground at the end of an explosive eruption, erosion, faults and landslides. The item is greyed out when the computer has no sound device, whatever the speed. Fast speed turns sound off and greys the item; choose Normal or Slow speed to be able to turn it on again.</source>
        <translation>Active et désactive les sons. Chaque processus a son propre son : la montée et le refroidissement du dyke, la lave, un dôme, les salves stromboliennes, une colonne plinienne, les déferlantes pyroclastiques, le tassement du terrain à la fin d&apos;une éruption explosive, l&apos;érosion, les failles et les glissements de terrain. La commande est grisée quand l&apos;ordinateur n&apos;a pas de périphérique audio, quelle que soit la vitesse. La vitesse Rapide coupe le son et grise la commande ; choisissez la vitesse Normale ou Lente pour pouvoir le réactiver.</translation>
    </message>
    <message>
        <source>Two silicic domes on a basaltic flow</source>
        <translation>Deux dômes siliciques sur une coulée basaltique</translation>
    </message>
    <message>
        <source>Unit and range</source>
        <translation>Unité et plage</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Utilisée par</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Vertical Exaggeration (View menu)</source>
        <translation>Exagération verticale (menu Affichage)</translation>
    </message>
    <message>
        <source>View &amp;gt; Actual Size</source>
        <translation>Affichage &amp;gt; Taille réelle</translation>
    </message>
    <message>
        <source>View &amp;gt; Zoom In</source>
        <translation>Affichage &amp;gt; Zoom avant</translation>
    </message>
    <message>
        <source>View &amp;gt; Zoom Out</source>
        <translation>Affichage &amp;gt; Zoom arrière</translation>
    </message>
    <message>
        <source>Weak fall, strength %1, one burst</source>
        <translation>Retombée faible, intensité %1, une salve</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu&apos;elle fait</translation>
    </message>
    <message>
        <source>When an eruption column becomes too heavy to rise, or a dome front collapses, a hot mixture of gas, ash and rock pours down the volcano: a &lt;i&gt;pyroclastic density current&lt;/i&gt;, at several hundred degrees Celsius and often faster than %1 km/h. &lt;i&gt;Pyroclastic flows&lt;/i&gt; are dense; they hug the ground, follow valleys and fill them. Their deposit, &lt;i&gt;ignimbrite&lt;/i&gt;, is an unsorted mixture of ash and pumice, thick in the valleys and thin or absent on the ridges. &lt;i&gt;Pyroclastic surges&lt;/i&gt; are dilute and turbulent; they can climb over ridges and leave thin, cross-bedded layers. Fine ash rises from the top of a moving flow as an ash cloud. In %2 a pyroclastic current from Mount Pel&amp;eacute;e destroyed the town of Saint-Pierre on Martinique in minutes.</source>
        <translation>Quand une colonne éruptive devient trop lourde pour monter, ou que le front d&apos;un dôme s&apos;effondre, un mélange brûlant de gaz, de cendres et de roches dévale le volcan : un &lt;i&gt;courant de densité pyroclastique&lt;/i&gt;, à plusieurs centaines de degrés Celsius et souvent plus rapide que %1 km/h. Les &lt;i&gt;écoulements pyroclastiques&lt;/i&gt; sont denses ; ils épousent le sol, suivent les vallées et les comblent. Leur dépôt, l&apos;&lt;i&gt;ignimbrite&lt;/i&gt;, est un mélange non trié de cendres et de ponces, épais dans les vallées et mince ou absent sur les crêtes. Les &lt;i&gt;déferlantes pyroclastiques&lt;/i&gt; sont diluées et turbulentes ; elles peuvent franchir des crêtes et laissent des couches minces à stratification entrecroisée. De la cendre fine s&apos;élève du sommet d&apos;un écoulement en mouvement et forme un nuage de cendres. En %2, un courant pyroclastique de la montagne Pelée a détruit en quelques minutes la ville de Saint-Pierre, à la Martinique.</translation>
    </message>
    <message>
        <source>When rising magma meets groundwater, the water flashes to steam and blasts the rock apart. Such &lt;i&gt;phreatomagmatic&lt;/i&gt; explosions, repeated many times, carve a funnel-shaped pipe down into the crust, the &lt;i&gt;diatreme&lt;/i&gt;, which fills with broken rock and falling tephra. At the surface they leave a &lt;i&gt;maar&lt;/i&gt;: a wide crater cut below the old ground, ringed by a low rim of ejecta, like the maars of the Eifel in Germany. Because the fill of a diatreme is often harder than the rock around it, erosion can leave it standing as a hill; Shiprock in New Mexico is such an eroded pipe. Kimberlite pipes, the source of most diamonds, are diatremes too.</source>
        <translation>Quand du magma qui monte rencontre de l&apos;eau souterraine, l&apos;eau se vaporise brutalement et fait éclater la roche. Ces explosions &lt;i&gt;phréatomagmatiques&lt;/i&gt;, répétées de nombreuses fois, creusent dans la croûte une cheminée en entonnoir, le &lt;i&gt;diatrème&lt;/i&gt;, qui se remplit de roche broyée et de téphras retombés. En surface, elles laissent un &lt;i&gt;maar&lt;/i&gt; : un large cratère creusé sous l&apos;ancien sol, entouré d&apos;un rempart bas d&apos;éjectas, comme les maars de l&apos;Eifel en Allemagne. Comme le remplissage d&apos;un diatrème est souvent plus dur que la roche qui l&apos;entoure, l&apos;érosion peut le laisser en relief, sous forme de colline ; Shiprock, au Nouveau-Mexique, est une cheminée de ce genre dégagée par l&apos;érosion. Les cheminées de kimberlite, d&apos;où proviennent la plupart des diamants, sont elles aussi des diatrèmes.</translation>
    </message>
    <message>
        <source>Where it simplifies: a scoria cone&apos;s flanks are set by the ground relaxing after each burst down to a limiting slope, as loose scoria slides until it rests at its angle of repose; the average above takes in the cone&apos;s foot, where it tapers into a thin apron of tephra, so it is gentler than the steepest flank. A dome is built by stiff lava that spreads only a little way from the vent, so it grows taller and steeper with every burst it is given, beyond most real domes if it is given many. A shield is built of flows that each end in a steep front: compare its slope from the summit to the edge with a real shield&apos;s, and look at a single flow&apos;s edge, which is abrupt, as the front of a thick lava flow is, where a real shield&apos;s surface is a smooth taper of thousands of thin flows.</source>
        <translation>Là où le programme simplifie : les flancs d&apos;un cône de scories sont fixés par le réajustement du terrain après chaque salve jusqu&apos;à une pente limite, comme des scories meubles glissent jusqu&apos;à se stabiliser à leur angle de repos ; la moyenne ci-dessus inclut le pied du cône, où il s&apos;effile en un mince tablier de téphras : elle est donc plus douce que le flanc le plus raide. Un dôme est construit par une lave visqueuse qui ne s&apos;étale qu&apos;à faible distance de la bouche : il devient donc plus haut et plus raide à chaque salve qu&apos;il reçoit, au-delà de la plupart des dômes réels s&apos;il en reçoit beaucoup. Un bouclier est fait de coulées qui se terminent chacune par un front raide : comparez sa pente du sommet au bord avec celle d&apos;un bouclier réel, et regardez le bord d&apos;une seule coulée, qui est abrupt, comme l&apos;est le front d&apos;une coulée de lave épaisse, alors que la surface d&apos;un bouclier réel est une pente douce et régulière formée de milliers de coulées minces.</translation>
    </message>
    <message>
        <source>Where it simplifies: the program lays its fall in whole elevation units of %1 m, a band around the vent for each of the first bursts and a blanket over the whole fall area for the others. So the deposit does thin away from the vent, but in steps of %2 m, and far out it is an even blanket of one or two units: its points lie far from a straight line (an R&amp;sup2; well below %3) and its half-distance is long. A single burst lays one unit wherever it falls: a blanket of even thickness, which does not thin at all (&quot;none&quot; above). Real fall deposits thin from metres to millimetres; the thinnest layer the section can hold is %4 m thick.</source>
        <translation>Là où le programme simplifie : il dépose sa retombée en unités d&apos;altitude entières de %1 m, une bande autour de la bouche pour chacune des premières salves et une couverture sur toute la zone de retombée pour les autres. Le dépôt s&apos;amincit donc bien en s&apos;éloignant de la bouche, mais par paliers de %2 m, et au loin c&apos;est une couverture uniforme d&apos;une ou deux unités : ses points s&apos;écartent fortement d&apos;une droite (un R&amp;sup2; bien inférieur à %3) et sa demi-distance est grande. Une seule salve dépose une unité partout où elle retombe : une couverture d&apos;épaisseur uniforme, qui ne s&apos;amincit pas du tout («&#xa0;aucune&#xa0;» ci-dessus). Les dépôts de retombée réels s&apos;amincissent de quelques mètres à quelques millimètres ; la couche la plus mince que la coupe puisse contenir a %4 m d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Where it simplifies: the program&apos;s flows come to rest close to where the energy line meets the ground, so the deposit&apos;s H/L is close to the coefficient set. The most mobile flows, with coefficients below about %1, run off the %2 km section from a vent in its middle, so the section cannot show them whole. An avalanche runs out as far as the energy line of the coefficient set, whatever its size: the program has no rule that makes a larger avalanche more mobile, so the small and the large collapse above have the same H/L. To show the trend, give a larger collapse a smaller coefficient.</source>
        <translation>Là où le programme simplifie : ses écoulements s&apos;arrêtent près de l&apos;endroit où la ligne d&apos;énergie rencontre le terrain, si bien que le H/L du dépôt est proche du coefficient réglé. Les écoulements les plus mobiles, avec des coefficients inférieurs à environ %1, sortent de la coupe de %2 km depuis une bouche placée en son milieu : la coupe ne peut donc pas les montrer en entier. Une avalanche va aussi loin que la ligne d&apos;énergie du coefficient réglé, quelle que soit sa taille : le programme n&apos;a aucune règle qui rende une avalanche plus mobile parce qu&apos;elle est plus grande, si bien que le petit et le grand effondrement ci-dessus ont le même H/L. Pour montrer la tendance, donnez un coefficient plus petit à un effondrement plus grand.</translation>
    </message>
    <message>
        <source>Where the fault cuts the ground. Faults lie between %1 km and %2 km: a value outside that range is moved to its nearer end.</source>
        <translation>L&apos;endroit où la faille coupe le terrain. Les failles se situent entre %1 km et %2 km : une valeur hors de cette plage est ramenée à la limite la plus proche.</translation>
    </message>
    <message>
        <source>Where the slide starts, near the summit. OK refuses a value outside the range with &quot;Please enter a valid scarp top location&quot;.</source>
        <translation>L&apos;endroit où le glissement commence, près du sommet. OK refuse une valeur hors de la plage avec «&#xa0;Veuillez saisir une valeur valide pour la position du haut de l&apos;escarpement&#xa0;».</translation>
    </message>
    <message>
        <source>Where the vent is. OK refuses a value outside %1 to %2 with &quot;Please enter a valid vent location&quot;. When the eruption starts, a vent closer than %3 km to the left edge is moved to %4 km, and one farther than %5 km to %6 km.</source>
        <translation>L&apos;emplacement de la bouche éruptive. OK refuse une valeur hors de la plage %1 à %2 avec «&#xa0;Veuillez saisir une valeur valide pour la position de l&apos;évent&#xa0;». Au début de l&apos;éruption, une bouche située à moins de %3 km du bord gauche est déplacée à %4 km, et une bouche située à plus de %5 km, à %6 km.</translation>
    </message>
    <message>
        <source>Which side drops at a vertical fault (dip %1).</source>
        <translation>Le côté qui s&apos;abaisse pour une faille verticale (pendage %1).</translation>
    </message>
    <message>
        <source>While an exercise is open, nothing shows a layer&apos;s number, the phase count or the history: the readout and the cores name the deposit kind, its unit and its thickness only; Save, Undo and Redo, the Parameters menu and Erupt, New, Open, Open Sample and the History menu are disabled. &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Save Exercise&lt;/span&gt; still saves the exercise. &lt;span class=&quot;ui&quot;&gt;Show Answer&lt;/span&gt; ends the exercise: the window lists the true order, youngest at the top, with each unit&apos;s event in the history and its vent, and everything is enabled again, so the history can be looked at.</source>
        <translation>Tant qu&apos;un exercice est ouvert, rien n&apos;affiche le numéro d&apos;une couche, le compte des phases ni l&apos;historique : la bulle du pointeur et les carottes ne nomment que la nature du dépôt, son unité et son épaisseur ; Enregistrer, Annuler et Rétablir, le menu Paramètres et Éruption, Nouveau, Ouvrir, Ouvrir l&apos;exemple et le menu Historique sont désactivés. &lt;span class=&quot;ui&quot;&gt;Exercice &amp;gt; Enregistrer l&apos;exercice&lt;/span&gt; enregistre toujours l&apos;exercice. &lt;span class=&quot;ui&quot;&gt;Afficher la réponse&lt;/span&gt; termine l&apos;exercice : la fenêtre liste l&apos;ordre véritable, la plus récente en haut, avec pour chaque unité son événement dans l&apos;historique et sa bouche, et tout est de nouveau activé, si bien que l&apos;historique peut être consulté.</translation>
    </message>
    <message>
        <source>With the patterns on: a basaltic shield (level dashes) under a silicic dome (upright dashes) and a scoria cone (large dots), mantled by Plinian pumice (small dots), a pyroclastic flow (streaks) and the sediments that erosion spread (fine lines).</source>
        <translation>Avec les motifs : un bouclier basaltique (tirets horizontaux) sous un dôme silicique (tirets verticaux) et un cône de scories (gros points), recouverts de ponces pliniennes (petits points), d&apos;un écoulement pyroclastique (traînées) et des sédiments étalés par l&apos;érosion (lignes fines).</translation>
    </message>
    <message>
        <source>Wood, C. A. (%1). Morphometric evolution of cinder cones. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</source>
        <translation>Wood, C. A. (%1). Morphometric evolution of cinder cones. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>a few degrees (Rowland and Garbeil %1)</source>
        <translation>quelques degrés (Rowland et Garbeil %1)</translation>
    </message>
    <message>
        <source>about %1 to %2&amp;deg;: loose scoria stands at its angle of repose (Porter %3; Wood %4)</source>
        <translation>environ %1 à %2&amp;deg; : les scories meubles se tiennent à leur angle de repos (Porter %3 ; Wood %4)</translation>
    </message>
    <message>
        <source>all but Sector Collapse</source>
        <translation>toutes sauf Effondrement de flanc</translation>
    </message>
    <message>
        <source>basaltic lava flows</source>
        <translation>coulées de lave basaltique</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>case à cocher</translation>
    </message>
    <message>
        <source>check box; Plinian strength %1 or more, Heim coefficient %2 or less</source>
        <translation>case à cocher ; intensité plinienne de %1 ou plus, coefficient de Heim de %2 ou moins</translation>
    </message>
    <message>
        <source>check box; strength %1 or less</source>
        <translation>case à cocher ; intensité de %1 ou moins</translation>
    </message>
    <message>
        <source>debris avalanche of a sector collapse</source>
        <translation>avalanche de débris d&apos;un effondrement de flanc</translation>
    </message>
    <message>
        <source>downwind (right)</source>
        <translation>sous le vent (droite)</translation>
    </message>
    <message>
        <source>green, light green</source>
        <translation>vert, vert clair</translation>
    </message>
    <message>
        <source>km from the left edge</source>
        <translation>km depuis le bord gauche</translation>
    </message>
    <message>
        <source>km from the left edge, %1 to %2</source>
        <translation>km depuis le bord gauche, de %1 à %2</translation>
    </message>
    <message>
        <source>light cyan, light blue</source>
        <translation>cyan clair, bleu clair</translation>
    </message>
    <message>
        <source>light grey, grey</source>
        <translation>gris clair, gris</translation>
    </message>
    <message>
        <source>light red, light magenta</source>
        <translation>rouge clair, magenta clair</translation>
    </message>
    <message>
        <source>m/s; positive blows to the right, negative to the left</source>
        <translation>m/s ; positive, le vent souffle vers la droite, négative, vers la gauche</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>no unit; %1 to %2</source>
        <translation>sans unité ; de %1 à %2</translation>
    </message>
    <message>
        <source>no unit; %1 to %2 for Strombolian, %3 to %4 for Plinian</source>
        <translation>sans unité ; de %1 à %2 pour Strombolienne, de %3 à %4 pour Plinienne</translation>
    </message>
    <message>
        <source>no unit; used between %1 and %2</source>
        <translation>sans unité ; utilisé entre %1 et %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>particles per burst, at most %1</source>
        <translation>particules par salve, au plus %1</translation>
    </message>
    <message>
        <source>pumice and ash fall from Plinian eruptions</source>
        <translation>retombées de ponces et de cendres des éruptions pliniennes</translation>
    </message>
    <message>
        <source>pyroclastic flow and surge deposits (ignimbrite)</source>
        <translation>dépôts d&apos;écoulements et de déferlantes pyroclastiques (ignimbrite)</translation>
    </message>
    <message>
        <source>red, brown</source>
        <translation>rouge, brun</translation>
    </message>
    <message>
        <source>scoria from Strombolian eruptions</source>
        <translation>scories des éruptions stromboliennes</translation>
    </message>
    <message>
        <source>sediment laid down by erosion</source>
        <translation>sédiments déposés par l&apos;érosion</translation>
    </message>
    <message>
        <source>silicic lava domes</source>
        <translation>dômes de lave silicique</translation>
    </message>
    <message>
        <source>steep-sided, tens to hundreds of metres high (Fink and Anderson %1)</source>
        <translation>à flancs raides, de quelques dizaines à quelques centaines de mètres de haut (Fink et Anderson %1)</translation>
    </message>
    <message>
        <source>the &lt;b&gt;score&lt;/b&gt;: %1 &amp;times; (pairs right + vents right) / (pairs counted + vents marked), rounded to a whole percentage.</source>
        <translation>la &lt;b&gt;note&lt;/b&gt; : %1 &amp;times; (paires justes + bouches justes) / (paires comptées + bouches marquées), arrondie au pourcentage entier.</translation>
    </message>
    <message>
        <source>the fill of a diatreme</source>
        <translation>le remplissage d&apos;un diatrème</translation>
    </message>
    <message>
        <source>upwind</source>
        <translation>au vent</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>whole number, -%1 to %2</source>
        <translation>nombre entier, de -%1 à %2</translation>
    </message>
    <message>
        <source>whole steps of %1 m</source>
        <translation>pas entiers de %1 m</translation>
    </message>
    <message>
        <source>with Caldera checked</source>
        <translation>quand Caldeira est cochée</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
</context>
<context>
    <name>Tovan</name>
    <message>
        <source>
     This program is provided as it is, without any warranty, express or implied. Its makers assume no liability for the accuracy, completeness or usefulness of the information it gives, and the results of its simulations are meant for teaching, not for the assessment of any real volcano. A mention of a commercial product or trade name implies no endorsement.</source>
        <translation>
     Ce programme est fourni tel quel, sans aucune garantie, expresse ou implicite. Ses auteurs déclinent toute responsabilité quant à l&apos;exactitude, l&apos;exhaustivité ou l&apos;utilité des informations qu&apos;il donne, et les résultats de ses simulations sont destinés à l&apos;enseignement, non à l&apos;évaluation d&apos;un volcan réel. La mention d&apos;un produit commercial ou d&apos;une marque ne vaut pas recommandation.</translation>
    </message>
    <message>
        <source>&amp;2 Earth</source>
        <translation>&amp;2 fois la Terre</translation>
    </message>
    <message>
        <source>&amp;4 Earth</source>
        <translation>&amp;4 fois la Terre</translation>
    </message>
    <message>
        <source>&amp;8 Earth</source>
        <translation>&amp;8 fois la Terre</translation>
    </message>
    <message>
        <source>&amp;About Tovan...</source>
        <translation>&amp;À propos de Tovan...</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Basaltic Lava</source>
        <translation>Lave &amp;basaltique</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Terre</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Elevation Scale</source>
        <translation>Échelle d&apos;&amp;altitude</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Gravity</source>
        <translation>&amp;Gravité</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Lang&amp;ue</translation>
    </message>
    <message>
        <source>&amp;Mars</source>
        <translation>&amp;Mars</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;New Exercise...</source>
        <translation>&amp;Nouvel exercice...</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Open Exercise...</source>
        <translation>&amp;Ouvrir un exercice...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Plinian</source>
        <translation>&amp;Plinienne</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print Answer Key...</source>
        <translation>&amp;Imprimer le corrigé...</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save Exercise...</source>
        <translation>&amp;Enregistrer l&apos;exercice...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Mise en page</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Strombolian</source>
        <translation>&amp;Strombolienne</translation>
    </message>
    <message>
        <source>&amp;Tectonic</source>
        <translation>&amp;Tectonique</translation>
    </message>
    <message>
        <source>&amp;Time View</source>
        <translation>Vue &amp;temporelle</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Venus</source>
        <translation>&amp;Vénus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>(Click to continue)</source>
        <translation>(Cliquez pour continuer)</translation>
    </message>
    <message>
        <source>A &amp;Key a Step</source>
        <translation>Une &amp;touche par pas</translation>
    </message>
    <message>
        <source>A volcano simulator for teaching</source>
        <translation>Un simulateur de volcans pour l&apos;enseignement</translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation>Avalanche</translation>
    </message>
    <message>
        <source>Back to &amp;Now</source>
        <translation>Revenir au &amp;présent</translation>
    </message>
    <message>
        <source>Basement</source>
        <translation>Socle</translation>
    </message>
    <message>
        <source>Caldera</source>
        <translation>Caldeira</translation>
    </message>
    <message>
        <source>Caldera / Diat</source>
        <translation>Caldeira / Diat.</translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption</source>
        <translation>Éruption ignimbritique avec caldeira</translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption</source>
        <translation>Éruption plinienne avec caldeira</translation>
    </message>
    <message>
        <source>Choose Basaltic Lava Parameters</source>
        <translation>Choisissez les paramètres de la lave basaltique</translation>
    </message>
    <message>
        <source>Choose Plinian Parameters</source>
        <translation>Choisissez les paramètres de l&apos;éruption plinienne</translation>
    </message>
    <message>
        <source>Choose Sector Collapse Parameters</source>
        <translation>Choisissez les paramètres de l&apos;effondrement de flanc</translation>
    </message>
    <message>
        <source>Choose Silicic Lava Parameters</source>
        <translation>Choisissez les paramètres de la lave silicique</translation>
    </message>
    <message>
        <source>Choose Strombolian Parameters</source>
        <translation>Choisissez les paramètres de l&apos;éruption strombolienne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Effondrer</translation>
    </message>
    <message>
        <source>DISCLAIMER:</source>
        <translation>AVERTISSEMENT :</translation>
    </message>
    <message>
        <source>Diatreme</source>
        <translation>Diatrème</translation>
    </message>
    <message>
        <source>Diatreme Eruption</source>
        <translation>Éruption de diatrème</translation>
    </message>
    <message>
        <source>Diatreme Fill</source>
        <translation>Remplissage de diatrème</translation>
    </message>
    <message>
        <source>Dip (-5 to 5)</source>
        <translation>Pendage (-5 à 5)</translation>
    </message>
    <message>
        <source>Directed Blast</source>
        <translation>Explosion dirigée</translation>
    </message>
    <message>
        <source>Dome (Silicic) Lava Eruption</source>
        <translation>Éruption de lave en dôme (silicique)</translation>
    </message>
    <message>
        <source>Dome Eruption</source>
        <translation>Éruption de dôme</translation>
    </message>
    <message>
        <source>Dome Lava Parameters</source>
        <translation>Paramètres du dôme de lave</translation>
    </message>
    <message>
        <source>E&amp;xercise</source>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>E&amp;xport Picture...</source>
        <translation>E&amp;xporter l&apos;image...</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Erupt</source>
        <translation>Éruption</translation>
    </message>
    <message>
        <source>Eruption Parameters</source>
        <translation>Paramètres de l&apos;éruption</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Faulting</source>
        <translation>Faillage</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Hawaiian (Basaltic) Lava Eruption</source>
        <translation>Éruption de lave hawaïenne (basaltique)</translation>
    </message>
    <message>
        <source>Heim Coef.</source>
        <translation>Coef. Heim</translation>
    </message>
    <message>
        <source>Heim coefficient</source>
        <translation>le coefficient de Heim</translation>
    </message>
    <message>
        <source>Hi&amp;story</source>
        <translation>Hi&amp;storique</translation>
    </message>
    <message>
        <source>If Heim Coef. too large, avalanche may unrealistic!</source>
        <translation>Si le coef. de Heim est trop grand, l&apos;avalanche peut être irréaliste !</translation>
    </message>
    <message>
        <source>Lava Eruption</source>
        <translation>Éruption de lave</translation>
    </message>
    <message>
        <source>Lava Flow Parameters</source>
        <translation>Paramètres de la coulée de lave</translation>
    </message>
    <message>
        <source>Layer &amp;Boundaries</source>
        <translation>Limites des &amp;couches</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Location (km)</source>
        <translation>Position (km)</translation>
    </message>
    <message>
        <source>Mafic Lava</source>
        <translation>Lave mafique</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Rejet</translation>
    </message>
    <message>
        <source>Moo&amp;n</source>
        <translation>&amp;Lune</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Sa&amp;mple</source>
        <translation>Ouvrir l&apos;exe&amp;mple</translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>&amp;Motifs</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Particules</translation>
    </message>
    <message>
        <source>Plinian (Pumice) Eruption</source>
        <translation>Éruption plinienne (ponce)</translation>
    </message>
    <message>
        <source>Plinian Eruption</source>
        <translation>Éruption plinienne</translation>
    </message>
    <message>
        <source>Plinian Parameters</source>
        <translation>Paramètres pliniens</translation>
    </message>
    <message>
        <source>Plinian Tephra</source>
        <translation>Téphra plinien</translation>
    </message>
    <message>
        <source>Pyroclastic &amp;Flow/Surge</source>
        <translation>&amp;Écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Eruption</source>
        <translation>Éruption à écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Parameters</source>
        <translation>Paramètres de l&apos;écoulement pyroclastique</translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow</source>
        <translation>Nuée et déferlante</translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow Eruption</source>
        <translation>Éruption à déferlante/écoulement pyroclastique</translation>
    </message>
    <message>
        <source>Re-run from &amp;Here</source>
        <translation>Relancer à partir d&apos;&amp;ici</translation>
    </message>
    <message>
        <source>Replay &amp;Pace</source>
        <translation>&amp;Cadence de relecture</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>Scarp Base</source>
        <translation>Pied escarp.</translation>
    </message>
    <message>
        <source>Scarp Top</source>
        <translation>Haut escarp.</translation>
    </message>
    <message>
        <source>Screen &amp;Refresh</source>
        <translation>&amp;Rafraîchissement de l&apos;écran</translation>
    </message>
    <message>
        <source>Sector &amp;Collapse</source>
        <translation>E&amp;ffondrement de flanc</translation>
    </message>
    <message>
        <source>Sector Collapse</source>
        <translation>Effondrement de flanc</translation>
    </message>
    <message>
        <source>Sector Collapse Eruption</source>
        <translation>Éruption avec effondrement de flanc</translation>
    </message>
    <message>
        <source>Sector Collapse Parameters</source>
        <translation>Paramètres de l&apos;effondrement de flanc</translation>
    </message>
    <message>
        <source>Sediments</source>
        <translation>Sédiments</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>Afficher la &amp;réponse</translation>
    </message>
    <message>
        <source>Show &amp;Legend</source>
        <translation>Afficher la &amp;légende</translation>
    </message>
    <message>
        <source>Silicic &amp;Lava</source>
        <translation>Lave &amp;silicique</translation>
    </message>
    <message>
        <source>Silicic Lava</source>
        <translation>Lave silicique</translation>
    </message>
    <message>
        <source>Stati&amp;c Eruption</source>
        <translation>Éruption s&amp;tatique</translation>
    </message>
    <message>
        <source>Str. / Heim</source>
        <translation>Int. / Heim</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Strombolian (Scoria) Eruption</source>
        <translation>Éruption strombolienne (scories)</translation>
    </message>
    <message>
        <source>Strombolian Eruption</source>
        <translation>Éruption strombolienne</translation>
    </message>
    <message>
        <source>Strombolian Parameters</source>
        <translation>Paramètres stromboliens</translation>
    </message>
    <message>
        <source>Strombolian Tephra</source>
        <translation>Téphra strombolien</translation>
    </message>
    <message>
        <source>Subplinian Eruption</source>
        <translation>Éruption subplinienne</translation>
    </message>
    <message>
        <source>TOVAN</source>
        <translation>TOVAN</translation>
    </message>
    <message>
        <source>Tectonic Parameters</source>
        <translation>Paramètres tectoniques</translation>
    </message>
    <message>
        <source>Tovan</source>
        <translation>Tovan</translation>
    </message>
    <message>
        <source>Tovan version 2.4

A cross-section simulator of volcanic eruptions, deposits and tectonics for teaching.

Written by the Tovan developers.</source>
        <translation>Tovan version 2.4

Un simulateur en coupe d&apos;éruptions volcaniques, de dépôts et de tectonique pour l&apos;enseignement.

Écrit par les développeurs de Tovan.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Wind Velocity</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>by</source>
        <translation>par</translation>
    </message>
    <message>
        <source>by the Tovan developers</source>
        <translation>par les développeurs de Tovan</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>l&apos;intensité</translation>
    </message>
    <message>
        <source>Faulting Interval</source>
        <translation>Intervalle de faillage</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)     </source>
        <translation>Phase auto : %1   (En sommeil)     </translation>
    </message>
    <message>
        <source>Erosion Interval</source>
        <translation>Intervalle d&apos;érosion</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)  Cycle:   </source>
        <translation>Phase auto : %1   (En sommeil)  Cycle :   </translation>
    </message>
    <message>
        <source>Auto Eruption Parameters Chosen</source>
        <translation>Paramètres d&apos;éruption automatique choisis</translation>
    </message>
    <message>
        <source>Auto Erupt</source>
        <translation>Éruption automatique</translation>
    </message>
    <message>
        <source>Auto Eruption Parameters</source>
        <translation>Paramètres d&apos;éruption automatique</translation>
    </message>
    <message>
        <source>Auto Tectonic Parameters</source>
        <translation>Paramètres tectoniques automatiques</translation>
    </message>
    <message>
        <source>Dormant    </source>
        <translation>En sommeil    </translation>
    </message>
    <message>
        <source>Select Parameters or Continue with Auto Erupt</source>
        <translation>Choisissez les paramètres ou poursuivez l&apos;éruption automatique</translation>
    </message>
    <message>
        <source>Composite cone structure not found for Mazama Type, using Valles Type</source>
        <translation>Aucun cône composite trouvé pour le type Mazama ; le type Valles est utilisé</translation>
    </message>
    <message>
        <source>Please enter a valid %1</source>
        <translation>Veuillez saisir une valeur valide pour %1</translation>
    </message>
    <message>
        <source>vent location</source>
        <translation>la position de l&apos;évent</translation>
    </message>
    <message>
        <source>wind velocity</source>
        <translation>la vitesse du vent</translation>
    </message>
    <message>
        <source>particle count</source>
        <translation>le nombre de particules</translation>
    </message>
    <message>
        <source>scarp top location</source>
        <translation>la position du haut de l&apos;escarpement</translation>
    </message>
    <message>
        <source>scarp base location</source>
        <translation>la position du pied de l&apos;escarpement</translation>
    </message>
    <message>
        <source>Please enter a valid fault magnitude</source>
        <translation>Veuillez saisir un rejet de faille valide</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)     </source>
        <translation>Phase : %1  (En sommeil)     </translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)  Cycle:   </source>
        <translation>Phase : %1  (En sommeil)  Cycle :   </translation>
    </message>
    <message>
        <source>Auto Eruption</source>
        <translation>Éruption automatique</translation>
    </message>
    <message>
        <source>Select Parameters or Continue with %1</source>
        <translation>Choisissez les paramètres ou poursuivez : %1</translation>
    </message>
    <message>
        <source>Dormant   </source>
        <translation>En sommeil   </translation>
    </message>
    <message>
        <source>(Halted) %1</source>
        <translation>(Arrêté) %1</translation>
    </message>
    <message>
        <source>Picture:  %1 Saved</source>
        <translation>Image :  %1 enregistrée</translation>
    </message>
    <message>
        <source> The section on the screen stays as it was; choose another .TOP file.</source>
        <translation> La coupe à l&apos;écran reste telle qu&apos;elle était ; choisissez un autre fichier .TOP.</translation>
    </message>
    <message>
        <source> The section is not saved: save it under another name or in another folder.</source>
        <translation> La coupe n&apos;est pas enregistrée : enregistrez-la sous un autre nom ou dans un autre dossier.</translation>
    </message>
    <message>
        <source>Cannot replace TOVAN default topographic file</source>
        <translation>Impossible de remplacer le fichier topographique par défaut de TOVAN</translation>
    </message>
    <message>
        <source>Saving Topographic File:  %1</source>
        <translation>Enregistrement du fichier topographique :  %1</translation>
    </message>
    <message>
        <source>Cannot save topographic file %1: %2.%3</source>
        <translation>Impossible d&apos;enregistrer le fichier topographique %1 : %2.%3</translation>
    </message>
    <message>
        <source>Cannot save the history %1: %2. The section is saved without it.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique %1 : %2. La coupe est enregistrée sans lui.</translation>
    </message>
    <message>
        <source>Topographic File:  %1 Saved</source>
        <translation>Fichier topographique :  %1 enregistré</translation>
    </message>
    <message>
        <source>Opening Topographic File:  %1</source>
        <translation>Ouverture du fichier topographique :  %1</translation>
    </message>
    <message>
        <source>Manual Erupt</source>
        <translation>Éruption manuelle</translation>
    </message>
    <message>
        <source>Choose Tectonic Parameters</source>
        <translation>Choisissez les paramètres tectoniques</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Faille</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Éroder</translation>
    </message>
    <message>
        <source>Phase: %1   Avalanching  </source>
        <translation>Phase : %1   Avalanche en cours  </translation>
    </message>
    <message>
        <source>Auto Phase: %1   Burst: %2 of %3</source>
        <translation>Phase auto : %1   Salve : %2 sur %3</translation>
    </message>
    <message>
        <source>Phase: %1   Burst: %2</source>
        <translation>Phase : %1   Salve : %2</translation>
    </message>
    <message>
        <source>Static Auto Phase: %1</source>
        <translation>Phase auto statique : %1</translation>
    </message>
    <message>
        <source>Static Phase: %1</source>
        <translation>Phase statique : %1</translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption  (%1)</source>
        <translation>Éruption plinienne avec caldeira  (%1)</translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption  (%1)</source>
        <translation>Éruption ignimbritique avec caldeira  (%1)</translation>
    </message>
    <message>
        <source>Dike Intruding     </source>
        <translation>Intrusion du dyke     </translation>
    </message>
    <message>
        <source>Dike Cooling     </source>
        <translation>Refroidissement du dyke     </translation>
    </message>
    <message>
        <source>%1   The dike is cooling: press Halt again to finish it</source>
        <translation>%1   Le dyke refroidit : appuyez de nouveau sur Arrêter pour le terminer</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Collapsing)   </source>
        <translation>Phase auto : %1   (Effondrement)   </translation>
    </message>
    <message>
        <source>Phase: %1   (Collapsing)   </source>
        <translation>Phase : %1   (Effondrement)   </translation>
    </message>
    <message>
        <source>Phase: %1   Faulting %2</source>
        <translation>Phase : %1   Faillage %2</translation>
    </message>
    <message>
        <source>Select Erupt Parameters or Continue with Auto Erupt</source>
        <translation>Choisissez les paramètres de l&apos;éruption ou poursuivez l&apos;éruption automatique</translation>
    </message>
    <message>
        <source>Select Erupt Parameters</source>
        <translation>Choisissez les paramètres de l&apos;éruption</translation>
    </message>
    <message>
        <source>8X Earth Gravity</source>
        <translation>Gravité 8× Terre</translation>
    </message>
    <message>
        <source>4X Earth Gravity</source>
        <translation>Gravité 4× Terre</translation>
    </message>
    <message>
        <source>2X Earth Gravity</source>
        <translation>Gravité 2× Terre</translation>
    </message>
    <message>
        <source>Earth Gravity</source>
        <translation>Gravité terrestre</translation>
    </message>
    <message>
        <source>Venus Gravity</source>
        <translation>Gravité de Vénus</translation>
    </message>
    <message>
        <source>Mars Gravity</source>
        <translation>Gravité de Mars</translation>
    </message>
    <message>
        <source>Moon Gravity</source>
        <translation>Gravité lunaire</translation>
    </message>
    <message>
        <source>Fast Speed</source>
        <translation>Vitesse rapide</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Slow Speed</source>
        <translation>Vitesse lente</translation>
    </message>
    <message>
        <source>Tovan 2.4 (32-Bit)</source>
        <translation>Tovan 2.4 (32 bits)</translation>
    </message>
    <message>
        <source>About Tovan 2.4 (32-Bit)</source>
        <translation>À propos de Tovan 2.4 (32 bits)</translation>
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
        <source>Mazama Type</source>
        <translation>Type Mazama</translation>
    </message>
    <message>
        <source>Valles Type</source>
        <translation>Type Valles</translation>
    </message>
    <message>
        <source>No File Loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: %2 of %3</source>
        <translation>Phase auto : %1  (En sommeil)   Cycle : %2 sur %3</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: %2</source>
        <translation>Phase : %1  (En sommeil)   Cycle : %2</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: </source>
        <translation>Phase : %1  (En sommeil)   Cycle : </translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: </source>
        <translation>Phase auto : %1  (En sommeil)   Cycle : </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Top (m)</source>
        <translation>Toit (m)</translation>
    </message>
    <message>
        <source>Thickness (m)</source>
        <translation>Épaisseur (m)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Drill Core at %1</source>
        <translation>Carotte à %1</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Save Topographic File</source>
        <translation>Enregistrer le fichier topographique</translation>
    </message>
    <message>
        <source>Topographic File</source>
        <translation>Fichier topographique</translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation>Ouvrir un fichier de données</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Fichiers de données</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Blac&amp;k, as on the screen</source>
        <translation>&amp;Noir, comme à l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;White, for printing</source>
        <translation>&amp;Blanc, pour l&apos;impression</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Tovan Help</source>
        <translation>Aide de Tovan</translation>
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
        <source>&amp;1×</source>
        <translation>&amp;1×</translation>
    </message>
    <message>
        <source>&amp;2×</source>
        <translation>&amp;2×</translation>
    </message>
    <message>
        <source>&amp;5×</source>
        <translation>&amp;5×</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Ta&amp;ille réelle</translation>
    </message>
    <message>
        <source>&amp;Energy Line</source>
        <translation>Ligne d&apos;&amp;énergie</translation>
    </message>
    <message>
        <source>1&amp;0×</source>
        <translation>1&amp;0×</translation>
    </message>
    <message>
        <source>O&amp;verlays</source>
        <translation>Su&amp;perpositions</translation>
    </message>
    <message>
        <source>Record &amp;Animation...</source>
        <translation>Enregistrer une &amp;animation...</translation>
    </message>
    <message>
        <source>Thinning &amp;Chart</source>
        <translation>&amp;Diagramme d&apos;amincissement</translation>
    </message>
    <message>
        <source>Vertical E&amp;xaggeration</source>
        <translation>E&amp;xagération verticale</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Ligne des messages</translation>
    </message>
    <message>
        <source>What to do next, the chosen eruption and file messages</source>
        <translation>Que faire ensuite, l&apos;éruption choisie et les messages de fichier</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>What the program is doing: dormant, or the phase and burst</source>
        <translation>Ce que fait le programme : en sommeil, ou la phase et la salve</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>La date du jour</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>L&apos;heure du jour</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>The topographic file the section was read from or saved to</source>
        <translation>Le fichier topographique d&apos;où la coupe a été lue ou où elle a été enregistrée</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Manual or automatic eruptions</source>
        <translation>Éruptions manuelles ou automatiques</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>The animation speed</source>
        <translation>La vitesse de l&apos;animation</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>The gravity the eruptions feel</source>
        <translation>La gravité que subissent les éruptions</translation>
    </message>
    <message>
        <source>The values of the chosen eruption, checked and committed by OK</source>
        <translation>Les valeurs de l&apos;éruption choisie, vérifiées et validées par OK</translation>
    </message>
    <message>
        <source>Eruption values</source>
        <translation>Valeurs de l&apos;éruption</translation>
    </message>
    <message>
        <source>Location, strength, wind and particles of the eruption</source>
        <translation>Position, intensité, vent et particules de l&apos;éruption</translation>
    </message>
    <message>
        <source>Tephra options</source>
        <translation>Options des téphras</translation>
    </message>
    <message>
        <source>Directed blast and caldera or diatreme choices</source>
        <translation>Explosion dirigée et choix de caldeira ou de diatrème</translation>
    </message>
    <message>
        <source>Collapse scarp</source>
        <translation>Escarpement de l&apos;effondrement</translation>
    </message>
    <message>
        <source>Where the scarp of a sector collapse begins and ends</source>
        <translation>Où commence et finit l&apos;escarpement d&apos;un effondrement de flanc</translation>
    </message>
    <message>
        <source>The vent&apos;s distance from the left edge of the section, in km</source>
        <translation>La distance de la bouche éruptive au bord gauche de la coupe, en km</translation>
    </message>
    <message>
        <source>The eruption&apos;s strength, or the Heim coefficient of a collapse</source>
        <translation>L&apos;intensité de l&apos;éruption, ou le coefficient de Heim d&apos;un effondrement</translation>
    </message>
    <message>
        <source>The wind speed in metres a second; negative blows to the left</source>
        <translation>La vitesse du vent en mètres par seconde ; négative, il souffle vers la gauche</translation>
    </message>
    <message>
        <source>How many particles each burst throws</source>
        <translation>Combien de particules chaque salve projette</translation>
    </message>
    <message>
        <source>The distance in km of the scarp&apos;s top</source>
        <translation>La distance en km du haut de l&apos;escarpement</translation>
    </message>
    <message>
        <source>The distance in km of the scarp&apos;s base</source>
        <translation>La distance en km du pied de l&apos;escarpement</translation>
    </message>
    <message>
        <source>A blast directed sideways instead of straight up</source>
        <translation>Une explosion dirigée de côté au lieu de droit vers le haut</translation>
    </message>
    <message>
        <source>Ends the eruption with a caldera collapse or a diatreme</source>
        <translation>Termine l&apos;éruption par l&apos;effondrement d&apos;une caldeira ou par un diatrème</translation>
    </message>
    <message>
        <source>Caldera style</source>
        <translation>Type de caldeira</translation>
    </message>
    <message>
        <source>The kind of caldera or diatreme that ends the eruption</source>
        <translation>Le type de caldeira ou de diatrème qui termine l&apos;éruption</translation>
    </message>
    <message>
        <source>Checks the values and commits them; then Erupt runs them</source>
        <translation>Vérifie les valeurs et les valide ; puis Éruption les lance</translation>
    </message>
    <message>
        <source>Closes the panel</source>
        <translation>Ferme le panneau</translation>
    </message>
    <message>
        <source>The colours of the deposits in the section</source>
        <translation>Les couleurs des dépôts de la coupe</translation>
    </message>
    <message>
        <source>The values of a tectonic step, checked and committed by OK</source>
        <translation>Les valeurs d&apos;une étape tectonique, vérifiées et validées par OK</translation>
    </message>
    <message>
        <source>Tectonic process</source>
        <translation>Processus tectonique</translation>
    </message>
    <message>
        <source>Faulting or erosion</source>
        <translation>Faillage ou érosion</translation>
    </message>
    <message>
        <source>A fault moves the layers</source>
        <translation>Une faille déplace les couches</translation>
    </message>
    <message>
        <source>Erosion wears the surface down and lays sediments</source>
        <translation>L&apos;érosion use la surface et dépose des sédiments</translation>
    </message>
    <message>
        <source>Fault values</source>
        <translation>Valeurs de la faille</translation>
    </message>
    <message>
        <source>Location, magnitude, dip and side of the fault</source>
        <translation>Position, ampleur, pendage et côté de la faille</translation>
    </message>
    <message>
        <source>The fault&apos;s distance from the left edge, in km</source>
        <translation>La distance de la faille au bord gauche, en km</translation>
    </message>
    <message>
        <source>How far the fault moves the ground</source>
        <translation>De combien la faille déplace le terrain</translation>
    </message>
    <message>
        <source>The fault&apos;s slant, from -5 to 5</source>
        <translation>L&apos;inclinaison de la faille, de -5 à 5</translation>
    </message>
    <message>
        <source>Side that drops</source>
        <translation>Côté qui s&apos;abaisse</translation>
    </message>
    <message>
        <source>Which side of the fault goes down</source>
        <translation>Quel côté de la faille descend</translation>
    </message>
    <message>
        <source>Runs the chosen eruption, a layer a turn, until Halt</source>
        <translation>Lance l&apos;éruption choisie, une couche par tour, jusqu&apos;à Arrêter</translation>
    </message>
    <message>
        <source>Stops the run at its next chance</source>
        <translation>Arrête le déroulement dès que possible</translation>
    </message>
    <message>
        <source>Names the box beside it</source>
        <translation>Nomme la case à côté</translation>
    </message>
    <message>
        <source>A group of controls</source>
        <translation>Un groupe de commandes</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <translation>%1, couleur %2</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1, couleur</translation>
    </message>
    <message>
        <source>A colour of %1 deposits in the section</source>
        <translation>Une couleur des dépôts de %1 dans la coupe</translation>
    </message>
    <message>
        <source>Cross-section</source>
        <translation>Coupe transversale</translation>
    </message>
    <message>
        <source>Drill core</source>
        <translation>Carotte de forage</translation>
    </message>
    <message>
        <source>The layers of the drilled column, top down</source>
        <translation>Les couches de la colonne forée, de haut en bas</translation>
    </message>
    <message>
        <source>Drill core table</source>
        <translation>Tableau de la carotte</translation>
    </message>
    <message>
        <source>One row a band from the surface down: layer, kind, top and thickness</source>
        <translation>Une ligne par bande depuis la surface vers le bas : couche, nature, toit et épaisseur</translation>
    </message>
    <message>
        <source>Strip log</source>
        <translation>Log stratigraphique</translation>
    </message>
    <message>
        <source>The bands of the core drawn to scale</source>
        <translation>Les bandes de la carotte dessinées à l&apos;échelle</translation>
    </message>
    <message>
        <source>New Exercise</source>
        <translation>Nouvel exercice</translation>
    </message>
    <message>
        <source>Eruption kinds</source>
        <translation>Types d&apos;éruption</translation>
    </message>
    <message>
        <source>&amp;Faults and erosion</source>
        <translation>&amp;Failles et érosion</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Section: the whole section is shown</source>
        <translation>&amp;Coupe : toute la coupe est visible</translation>
    </message>
    <message>
        <source>&amp;Boreholes: the section is covered; cores:</source>
        <translation>&amp;Forages : la coupe est masquée ; carottes :</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>&amp;Turns:</source>
        <translation>&amp;Tours :</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Put the units in order: youngest at the top, oldest at the bottom.</source>
        <translation>Mettez les unités dans l&apos;ordre : la plus récente en haut, la plus ancienne en bas.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Monter (&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Mark &amp;Vent</source>
        <translation>Marquer la &amp;bouche</translation>
    </message>
    <message>
        <source>Click the section where the vent of %1 was, or choose the column with Left and Right and press Space.</source>
        <translation>Cliquez dans la coupe là où se trouvait la bouche de %1, ou choisissez la colonne avec Gauche et Droite et appuyez sur Espace.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>   (vent at %1)</source>
        <translation>   (bouche à %1)</translation>
    </message>
    <message>
        <source>   event %1</source>
        <translation>   événement %1</translation>
    </message>
    <message>
        <source>, vent at %1</source>
        <translation>, bouche à %1</translation>
    </message>
    <message>
        <source>Cores left: %1 of %2. Click the section to drill one.</source>
        <translation>Carottes restantes : %1 sur %2. Cliquez dans la coupe pour en forer une.</translation>
    </message>
    <message>
        <source>The answer: youngest at the top.</source>
        <translation>La réponse : la plus récente en haut.</translation>
    </message>
    <message>
        <source>Answer key: seed %1, %2 turns, %3</source>
        <translation>Corrigé : graine %1, %2 tours, %3</translation>
    </message>
    <message>
        <source>boreholes</source>
        <translation>forages</translation>
    </message>
    <message>
        <source>section</source>
        <translation>coupe</translation>
    </message>
    <message>
        <source>The true order, oldest first (the vents in yellow):</source>
        <translation>L&apos;ordre véritable, la plus ancienne d&apos;abord (les bouches en jaune) :</translation>
    </message>
    <message>
        <source>%1. %2  %3  (event %4</source>
        <translation>%1. %2  %3  (événement %4</translation>
    </message>
    <message>
        <source>Print Answer Key</source>
        <translation>Imprimer le corrigé</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Cannot write the answer key: %1</source>
        <translation>Impossible d&apos;écrire le corrigé : %1</translation>
    </message>
    <message>
        <source>Cannot print the answer key: %1</source>
        <translation>Impossible d&apos;imprimer le corrigé : %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The section now. Choose an event to see the section just after it.</source>
        <translation>La coupe actuelle. Choisissez un événement pour voir la coupe juste après lui.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Kind and what it used</source>
        <translation>Nature et ce qu&apos;il a utilisé</translation>
    </message>
    <message>
        <source>Slope %1°</source>
        <translation>Pente %1°</translation>
    </message>
    <message>
        <source>%1 km, %2 m, %3°</source>
        <translation>%1 km, %2 m, %3°</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Distance from the vent (km)</source>
        <translation>Distance à la bouche (km)</translation>
    </message>
    <message>
        <source>Thickness (m), logarithmic</source>
        <translation>Épaisseur (m), logarithmique</translation>
    </message>
    <message>
        <source>Downwind: %1</source>
        <translation>Sous le vent : %1</translation>
    </message>
    <message>
        <source>Upwind: %1</source>
        <translation>Au vent : %1</translation>
    </message>
    <message>
        <source>Thinning Chart</source>
        <translation>Diagramme d&apos;amincissement</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Couche :</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exporter en &amp;PNG...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exporter en &amp;SVG...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Layer %1. Downwind: %2. Upwind: %3.</source>
        <translation>Couche %1. Sous le vent : %2. Au vent : %3.</translation>
    </message>
    <message>
        <source>There is no layer to chart.</source>
        <translation>Il n&apos;y a aucune couche à représenter.</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le diagramme</translation>
    </message>
    <message>
        <source>The chart could not be written to %1</source>
        <translation>Le diagramme n&apos;a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>Time View</source>
        <translation>Vue temporelle</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export Time View</source>
        <translation>Exporter la vue temporelle</translation>
    </message>
    <message>
        <source>Cannot export the time view %1: %2.</source>
        <translation>Impossible d&apos;exporter la vue temporelle %1 : %2.</translation>
    </message>
    <message>
        <source>Time View:  %1 Saved</source>
        <translation>Vue temporelle :  %1 enregistrée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The time view could not be printed. %1</source>
        <translation>La vue temporelle n&apos;a pas pu être imprimée. %1</translation>
    </message>
    <message>
        <source>There is no history yet: every run of Erupt adds to it.</source>
        <translation>Il n&apos;y a pas encore d&apos;historique : chaque lancement d&apos;Éruption l&apos;enrichit.</translation>
    </message>
    <message>
        <source>Choose an event in View &gt; History or View &gt; Time View first: Re-run from Here runs it again.</source>
        <translation>Choisissez d&apos;abord un événement dans Affichage &gt; Historique ou Affichage &gt; Vue temporelle : Relancer à partir d&apos;ici le relance.</translation>
    </message>
    <message>
        <source>Viewing the section just after event %1 of %2 (%3). Esc or History &gt; Back to Now returns.</source>
        <translation>Vous voyez la coupe juste après l&apos;événement %1 sur %2 (%3). Échap ou Historique &gt; Revenir au présent ramène au présent.</translation>
    </message>
    <message>
        <source>Replay: event %1 of %2 (%3). Halt stops it here.</source>
        <translation>Relecture : événement %1 sur %2 (%3). Arrêter l&apos;interrompt ici.</translation>
    </message>
    <message>
        <source>Cannot show event %1: %2.</source>
        <translation>Impossible d&apos;afficher l&apos;événement %1 : %2.</translation>
    </message>
    <message>
        <source>The sections of this history are no longer kept.</source>
        <translation>Les coupes de cet historique ne sont plus conservées.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Event %1 (%2) has no panel to run it again from: Re-run from Here runs an eruption, a fault or an erosion chosen in the Parameters menu.</source>
        <translation>L&apos;événement %1 (%2) n&apos;a pas de panneau d&apos;où le relancer : Relancer à partir d&apos;ici relance une éruption, une faille ou une érosion choisie dans le menu Paramètres.</translation>
    </message>
    <message>
        <source>The Parameters menu does not offer %1 now.</source>
        <translation>Le menu Paramètres ne propose pas %1 pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Re-run of event %1 (%2): change what it used, press OK, then Erupt.</source>
        <translation>Relance de l&apos;événement %1 (%2) : modifiez ce qu&apos;il a utilisé, appuyez sur OK, puis sur Éruption.</translation>
    </message>
    <message>
        <source>Cannot re-run event %1: %2.</source>
        <translation>Impossible de relancer l&apos;événement %1 : %2.</translation>
    </message>
    <message>
        <source>Event %1 cannot run again: %2.</source>
        <translation>L&apos;événement %1 ne peut pas être relancé : %2.</translation>
    </message>
    <message>
        <source> (auto)</source>
        <translation> (automatique)</translation>
    </message>
    <message>
        <source>  halted</source>
        <translation>  arrêté</translation>
    </message>
    <message>
        <source>  (skipped: it could not run on the changed ground)</source>
        <translation>  (ignoré : il n&apos;a pas pu se dérouler sur le terrain modifié)</translation>
    </message>
    <message>
        <source>The animation could not be written to %1: %2</source>
        <translation>L&apos;animation n&apos;a pas pu être écrite dans %1 : %2</translation>
    </message>
    <message>
        <source>Animation recorded: %1</source>
        <translation>Animation enregistrée : %1</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>Enregistrer une animation</translation>
    </message>
    <message>
        <source>The animation cannot be recorded: %1</source>
        <translation>L&apos;animation ne peut pas être enregistrée : %1</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Exercise: drill the cores, then put the units in order, oldest at the bottom</source>
        <translation>Exercice : forez les carottes, puis mettez les unités dans l&apos;ordre, la plus ancienne en bas</translation>
    </message>
    <message>
        <source>Exercise: put the units in order, oldest at the bottom</source>
        <translation>Exercice : mettez les unités dans l&apos;ordre, la plus ancienne en bas</translation>
    </message>
    <message>
        <source>Exercise answered: the history shows what happened</source>
        <translation>Exercice corrigé : l&apos;historique montre ce qui s&apos;est passé</translation>
    </message>
    <message>
        <source>Open Exercise</source>
        <translation>Ouvrir un exercice</translation>
    </message>
    <message>
        <source>Cannot open the exercise %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;exercice %1 : %2</translation>
    </message>
    <message>
        <source>Save Exercise</source>
        <translation>Enregistrer l&apos;exercice</translation>
    </message>
    <message>
        <source>Cannot save the exercise %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;exercice %1 : %2</translation>
    </message>
    <message>
        <source>fewer than two points</source>
        <translation>moins de deux points</translation>
    </message>
    <message>
        <source>%1 points, does not thin</source>
        <translation>%1 points, ne s&apos;amincit pas</translation>
    </message>
    <message>
        <source>%1 points, even thickness</source>
        <translation>%1 points, épaisseur uniforme</translation>
    </message>
    <message>
        <source>%1 points, half-distance %2 km</source>
        <translation>%1 points, demi-distance %2 km</translation>
    </message>
    <message>
        <source>%1 points, half-distance %2 km, R² %3</source>
        <translation>%1 points, demi-distance %2 km, R² %3</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>frames a second</source>
        <translation>images par seconde</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>GIF Animation (*.gif)</source>
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <source>The next runs are recorded until Record Animation is chosen again.</source>
        <translation>Les prochains lancements sont enregistrés jusqu&apos;à ce qu&apos;Enregistrer une animation soit choisi à nouveau.</translation>
    </message>
    <message>
        <source>%1 - viewing event %2</source>
        <translation>%1 - événement %2 affiché</translation>
    </message>
    <message>
        <source>%1 - re-run of event %2</source>
        <translation>%1 - relance de l&apos;événement %2</translation>
    </message>
    <message>
        <source>Basaltic Lava</source>
        <translation>Lave basaltique</translation>
    </message>
    <message>
        <source>Plinian</source>
        <translation>Plinienne</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge</source>
        <translation>Écoulement/déferlante pyroclastique</translation>
    </message>
    <message>
        <source>Strombolian</source>
        <translation>Strombolienne</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>La page n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>No printer is installed. File &gt; Print &gt; Print can still print the window to a PDF file.</source>
        <translation>Aucune imprimante n&apos;est installée. Fichier &gt; Imprimer &gt; Imprimer peut tout de même imprimer la fenêtre dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The window could not be printed. %1</source>
        <translation>La fenêtre n&apos;a pas pu être imprimée. %1</translation>
    </message>
    <message>
        <source>Tovan Time View</source>
        <translation>Tovan - Vue temporelle</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a picture is 1 to %1 pixels wide and high, not %2 x %3</source>
        <translation>une image mesure de 1 à %1 pixels de large et de haut, pas %2 x %3</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>le nom doit se terminer par .png ou .svg</translation>
    </message>
    <message>
        <source>this run cannot draw PNG pictures</source>
        <translation>cette exécution ne peut pas dessiner d&apos;images PNG</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of that size</source>
        <translation>la mémoire ne suffit pas pour une image de cette taille</translation>
    </message>
    <message>
        <source>Cannot export picture %1: %2.</source>
        <translation>Impossible d&apos;exporter l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2.%3</source>
        <translation>Impossible de lire le fichier topographique %1 : %2.%3</translation>
    </message>
    <message>
        <source>the section holds a value that a topographic file cannot keep (%1)</source>
        <translation>la coupe contient une valeur qu&apos;un fichier topographique ne peut pas garder (%1)</translation>
    </message>
    <message>
        <source>the text written does not read back field for field</source>
        <translation>le texte écrit ne se relit pas champ pour champ</translation>
    </message>
    <message>
        <source>%1 The section on the screen stays as it was; choose another .TOP file.</source>
        <translation>%1 La coupe à l&apos;écran reste telle qu&apos;elle était ; choisissez un autre fichier .TOP.</translation>
    </message>
    <message>
        <source>there is no event %1</source>
        <translation>il n&apos;y a pas d&apos;événement %1</translation>
    </message>
    <message numerus="yes">
        <source>Event %1 re-run: %n event(s) replayed, %2 skipped.</source>
        <translation>
            <numerusform>Événement %1 relancé : %n événement rejoué ; ignorés : %2.</numerusform>
            <numerusform>Événement %1 relancé : %n événements rejoués ; ignorés : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %n burst(s)</source>
        <translation>
            <numerusform>  %n salve</numerusform>
            <numerusform>  %n salves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %n cycle(s)</source>
        <translation>
            <numerusform>  %n cycle</numerusform>
            <numerusform>  %n cycles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as opened: how its layers were laid is not known</source>
        <translation>%1 tel qu&apos;ouvert : on ne sait pas comment ses couches se sont déposées</translation>
    </message>
    <message>
        <source>Skipped: it could not run on the ground a re-run left</source>
        <translation>Ignoré : il n&apos;a pas pu s&apos;exécuter sur le terrain laissé par une relance</translation>
    </message>
    <message>
        <source>Not known: this history begins with %1 as it was opened, and that file is not at hand as it was</source>
        <translation>Inconnu : cet historique commence par %1 tel qu&apos;il a été ouvert, et ce fichier n&apos;est plus disponible tel qu&apos;il était</translation>
    </message>
    <message>
        <source>Not known: this history, read from a file, did not make the section again</source>
        <translation>Inconnu : cet historique, lu dans un fichier, n&apos;a pas reproduit la coupe</translation>
    </message>
    <message>
        <source>no file named</source>
        <translation>aucun fichier n&apos;est nommé</translation>
    </message>
    <message>
        <source>the size is 1x1 to %1x%2 pixels</source>
        <translation>la taille va de 1x1 à %1x%2 pixels</translation>
    </message>
    <message>
        <source>the frame rate is %1 to %2 frames a second</source>
        <translation>la cadence va de %1 à %2 images par seconde</translation>
    </message>
    <message>
        <source>a recording is in progress</source>
        <translation>un enregistrement est en cours</translation>
    </message>
    <message>
        <source>no surface to draw the frames on</source>
        <translation>aucune surface où dessiner les images</translation>
    </message>
    <message>
        <source>the section before event %1 is no longer kept</source>
        <translation>la coupe d&apos;avant l&apos;événement %1 n&apos;est plus conservée</translation>
    </message>
    <message>
        <source>event %1 cannot be run again</source>
        <translation>l&apos;événement %1 ne peut pas être relancé</translation>
    </message>
    <message>
        <source>&apos;bursts&apos; needs a whole number, not &apos;%1&apos;</source>
        <translation>&apos;bursts&apos; demande un nombre entier, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no %1 &apos;%2&apos;</source>
        <translation>pas de %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;static&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation>&apos;static&apos; vaut 0 ou 1, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event %1 has no field &apos;%2&apos; a re-run can change</source>
        <translation>l&apos;événement %1 n&apos;a pas de champ &apos;%2&apos; qu&apos;une relance puisse changer</translation>
    </message>
    <message>
        <source>event %1 cannot run with these values</source>
        <translation>l&apos;événement %1 ne peut pas s&apos;exécuter avec ces valeurs</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind the automatic cycle runs</source>
        <translation>&apos;%1&apos; n&apos;est pas un type que le cycle automatique exécute</translation>
    </message>
    <message>
        <source>an exercise needs at least one kind</source>
        <translation>un exercice demande au moins un type</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a Tovan exercise (its first line)</source>
        <translation>ce n&apos;est pas un exercice Tovan (sa première ligne)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not name=value</source>
        <translation>&apos;%1&apos; n&apos;est pas nom=valeur</translation>
    </message>
    <message>
        <source>the seed is not a whole number</source>
        <translation>la graine n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>turns must be 8 to 40</source>
        <translation>les tours doivent être de 8 à 40</translation>
    </message>
    <message>
        <source>the level is &apos;section&apos; or &apos;boreholes&apos;</source>
        <translation>le niveau est &apos;section&apos; ou &apos;boreholes&apos;</translation>
    </message>
    <message>
        <source>cores must be 3 to 12</source>
        <translation>les carottes doivent être de 3 à 12</translation>
    </message>
    <message>
        <source>tectonics is &apos;on&apos; or &apos;off&apos;</source>
        <translation>tectonics vaut &apos;on&apos; ou &apos;off&apos;</translation>
    </message>
    <message>
        <source>the file has no seed or no turns</source>
        <translation>il manque au fichier la graine ou les tours</translation>
    </message>
    <message numerus="yes">
        <source>Order: %1 of %n pair(s) right. Vents: %2 of %3 within 1 km. Score: %4 %</source>
        <translation>
            <numerusform>Ordre : %1 sur %n paire bien placée. Bouches : %2 sur %3 à moins de 1 km. Note : %4 %</numerusform>
            <numerusform>Ordre : %1 sur %n paires bien placées. Bouches : %2 sur %3 à moins de 1 km. Note : %4 %</numerusform>
        </translation>
    </message>
    <message>
        <source>no exercise is open</source>
        <translation>aucun exercice n&apos;est ouvert</translation>
    </message>
    <message>
        <source>no cores left: this exercise allows %1</source>
        <translation>il ne reste plus de carottes : cet exercice en permet %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no unit of this exercise</source>
        <translation>&apos;%1&apos; n&apos;est pas une unité de cet exercice</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the order twice</source>
        <translation>&apos;%1&apos; figure deux fois dans l&apos;ordre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no eruption&apos;s deposit</source>
        <translation>&apos;%1&apos; n&apos;est pas le dépôt d&apos;une éruption</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <translation>%1, %2 m</translation>
    </message>
    <message>
        <source>%1
Basement</source>
        <translation>%1
Socle</translation>
    </message>
    <message>
        <source>%1
%2: %3, %4 m thick</source>
        <translation>%1
%2 : %3, %4 m d&apos;épaisseur</translation>
    </message>
    <message>
        <source>%1
Layer %2: %3, %4 m thick</source>
        <translation>%1
Couche %2 : %3, %4 m d&apos;épaisseur</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <source> Reading stopped at line %1 (value %2): %3.</source>
        <translation> La lecture s&apos;est arrêtée à la ligne %1 (valeur %2) : %3.</translation>
    </message>
    <message>
        <source>the file holds no numbers, so it is not a topographic file.</source>
        <translation>le fichier ne contient aucun nombre, ce n&apos;est donc pas un fichier topographique.</translation>
    </message>
    <message>
        <source>the file stops short, as if it was only partly copied or saved.%1</source>
        <translation>le fichier s&apos;arrête trop tôt, comme s&apos;il n&apos;avait été copié ou enregistré qu&apos;en partie.%1</translation>
    </message>
    <message>
        <source>the file is damaged, or it is not a topographic file.%1</source>
        <translation>le fichier est endommagé, ou ce n&apos;est pas un fichier topographique.%1</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2</source>
        <translation>Impossible de lire le fichier topographique %1 : %2</translation>
    </message>
    <message>
        <source>the file is empty, and the program&apos;s folder (%1) holds no file of that name.</source>
        <translation>le fichier est vide, et le dossier du programme (%1) ne contient aucun fichier de ce nom.</translation>
    </message>
    <message>
        <source>%1, and the program&apos;s folder (%2) holds no file of that name.</source>
        <translation>%1, et le dossier du programme (%2) ne contient aucun fichier de ce nom.</translation>
    </message>
    <message>
        <source>there is no file of that name with anything in it, neither in the current folder (%1) nor in the program&apos;s folder (%2).</source>
        <translation>il n&apos;y a aucun fichier non vide de ce nom, ni dans le dossier courant (%1) ni dans le dossier du programme (%2).</translation>
    </message>
    <message>
        <source>the file is over %1 MB, far more than any topographic file holds.</source>
        <translation>le fichier dépasse %1 Mo, bien plus que ce que contient un fichier topographique.</translation>
    </message>
    <message>
        <source>The history beside %1 was not read: %2.</source>
        <translation>L&apos;historique à côté de %1 n&apos;a pas été lu : %2.</translation>
    </message>
    <message>
        <source>The history beside %1 does not belong to it and was not read.</source>
        <translation>L&apos;historique à côté de %1 ne lui appartient pas et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 The section starts empty; File &gt; Open reads another file.</source>
        <translation>%1 La coupe commence vide ; Fichier &gt; Ouvrir lit un autre fichier.</translation>
    </message>
    <message>
        <source>%1 of layer %2</source>
        <translation>%1 de la couche %2</translation>
    </message>
    <message>
        <source>%1 at columns %2 and %3</source>
        <translation>%1 aux colonnes %2 et %3</translation>
    </message>
    <message>
        <source>%1 at column %2</source>
        <translation>%1 à la colonne %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation>%1 %2 est hors limites</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1 vaut %2, hors de %3 à %4</translation>
    </message>
    <message>
        <source>%1 %2 is too large a number</source>
        <translation>%1 %2 est un nombre trop grand</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <translation>%1 %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the file holds no numbers</source>
        <translation>le fichier ne contient aucun nombre</translation>
    </message>
    <message>
        <source>the file ends where the %1 should follow</source>
        <translation>le fichier se termine là où devrait suivre %1</translation>
    </message>
    <message>
        <source>the %1 is an empty field</source>
        <translation>%1 est un champ vide</translation>
    </message>
    <message>
        <source>vent column</source>
        <translation>la colonne de l&apos;évent</translation>
    </message>
    <message>
        <source>vent elevation</source>
        <translation>l&apos;altitude de l&apos;évent</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>la couleur</translation>
    </message>
    <message>
        <source>top</source>
        <translation>le toit</translation>
    </message>
    <message>
        <source>header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>the header %1 gives %2 layers, outside 0 to %3</source>
        <translation>l&apos;en-tête %1 donne %2 couches, hors de 0 à %3</translation>
    </message>
    <message>
        <source>pyroclastic flow colour toggle</source>
        <translation>l&apos;alternance de couleur de l&apos;écoulement pyroclastique</translation>
    </message>
    <message>
        <source>Strombolian colour toggle</source>
        <translation>l&apos;alternance de couleur strombolienne</translation>
    </message>
    <message>
        <source>basaltic lava colour toggle</source>
        <translation>l&apos;alternance de couleur de la lave basaltique</translation>
    </message>
    <message>
        <source>dome colour toggle</source>
        <translation>l&apos;alternance de couleur du dôme</translation>
    </message>
    <message>
        <source>Plinian colour toggle</source>
        <translation>l&apos;alternance de couleur plinienne</translation>
    </message>
    <message>
        <source>The section has changed since it was last saved or opened. Save it first?</source>
        <translation>La coupe a changé depuis son dernier enregistrement ou sa dernière ouverture. L&apos;enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>not a Tovan history of this version</source>
        <translation>ce n&apos;est pas un historique Tovan de cette version</translation>
    </message>
    <message>
        <source>no hash of the topographic file</source>
        <translation>il manque l&apos;empreinte du fichier topographique</translation>
    </message>
    <message>
        <source>not an event</source>
        <translation>ce n&apos;est pas un événement</translation>
    </message>
    <message>
        <source>a word that is not KEY=VALUE</source>
        <translation>un mot qui n&apos;est pas CLÉ=VALEUR</translation>
    </message>
    <message>
        <source>a wrong value of %1</source>
        <translation>une valeur erronée de %1</translation>
    </message>
    <message>
        <source>events out of order</source>
        <translation>des événements dans le désordre</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>le fichier s&apos;arrête trop tôt</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2.</source>
        <translation>Impossible de lire le fichier topographique %1 : %2.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>votre part du disque est épuisée</translation>
    </message>
    <message>
        <source>the file would be larger than this computer allows</source>
        <translation>le fichier serait plus grand que ce que permet cet ordinateur</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>that name is a link to %1, %2, not a file</source>
        <translation>ce nom est un lien vers %1, %2, pas vers un fichier</translation>
    </message>
    <message>
        <source>that name belongs to %1, not a file</source>
        <translation>ce nom appartient à %1, pas à un fichier</translation>
    </message>
    <message>
        <source>that name is a link that leads round in a circle</source>
        <translation>ce nom est un lien qui tourne en rond</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 cannot be entered (%2)</source>
        <translation>impossible d&apos;entrer dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>that name is a link to %1, which is not there</source>
        <translation>ce nom est un lien vers %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>impossible d&apos;ouvrir le fichier (%1)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>impossible de lire le fichier (%1)</translation>
    </message>
    <message>
        <source>that name is a link to %1, in a folder that does not exist</source>
        <translation>ce nom est un lien vers %1, dans un dossier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file it links to, %1, is read-only</source>
        <translation>le fichier vers lequel il pointe, %1, est en lecture seule</translation>
    </message>
    <message>
        <source>the file is read-only, so it may not be changed</source>
        <translation>le fichier est en lecture seule, il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>so an existing file of that name was kept as it was</source>
        <translation>un fichier existant de ce nom a donc été gardé tel quel</translation>
    </message>
    <message>
        <source>so no file was made</source>
        <translation>aucun fichier n&apos;a donc été créé</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 (%2)</source>
        <translation>aucun nouveau fichier ne peut être créé dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>the file could not be written to its end (%1), %2</source>
        <translation>le fichier n&apos;a pas pu être écrit jusqu&apos;au bout (%1), %2</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1), %2</source>
        <translation>le nouveau fichier n&apos;a pas pu prendre la place de l&apos;ancien (%1), %2</translation>
    </message>
    <message>
        <source>so the old file was kept as it was</source>
        <translation>l&apos;ancien fichier a donc été gardé tel quel</translation>
    </message>
    <message>
        <source>the picture could not be made (%1)</source>
        <translation>l&apos;image n&apos;a pas pu être créée (%1)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No help topic named &quot;%1&quot; in %2.</source>
        <translation>Aucune rubrique d&apos;aide nommée « %1 » dans %2.</translation>
    </message>
    <message>
        <source>Go to the contents</source>
        <translation>Aller au sommaire</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Fichier ouvert : %1</translation>
    </message>
</context>
</TS>
