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
</context>
</TS>
