<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Ce que fait le programme : en sommeil, ou la phase et la bouffée</translation>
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
        <translation>Combien de particules chaque bouffée projette</translation>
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
            <numerusform>  %n bouffée</numerusform>
            <numerusform>  %n bouffées</numerusform>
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
</context>
</TS>
