<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Tovan</name>
    <message>
        <source>
     This program is provided as it is, without any warranty, express or implied. Its makers assume no liability for the accuracy, completeness or usefulness of the information it gives, and the results of its simulations are meant for teaching, not for the assessment of any real volcano. A mention of a commercial product or trade name implies no endorsement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tovan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basaltic Lava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Elevation Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plinian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Answer Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strombolian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tectonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Click to continue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;Key a Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A volcano simulator for teaching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera / Diat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Basaltic Lava Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Plinian Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Sector Collapse Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Silicic Lava Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Strombolian Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCLAIMER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatreme Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatreme Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dip (-5 to 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directed Blast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome (Silicic) Lava Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Lava Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eruption Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faulting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaiian (Basaltic) Lava Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heim Coef.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heim coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Heim Coef. too large, avalanche may unrealistic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lava Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lava Flow Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mafic Lava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moo&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sa&amp;mple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinian (Pumice) Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinian Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinian Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinian Tephra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyroclastic &amp;Flow/Surge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run from &amp;Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay &amp;Pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarp Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarp Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen &amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector &amp;Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector Collapse Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector Collapse Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sediments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silicic &amp;Lava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silicic Lava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stati&amp;c Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str. / Heim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strombolian (Scoria) Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strombolian Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strombolian Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strombolian Tephra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subplinian Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOVAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectonic Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovan version 2.4

A cross-section simulator of volcanic eruptions, deposits and tectonics for teaching.

Written by the Tovan developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Tovan developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faulting Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)  Cycle:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Eruption Parameters Chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Erupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Eruption Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Tectonic Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Parameters or Continue with Auto Erupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite cone structure not found for Mazama Type, using Valles Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vent location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wind velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>particle count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scarp top location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scarp base location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid fault magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)  Cycle:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Parameters or Continue with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Halted) %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:  %1 Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The section on the screen stays as it was; choose another .TOP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The section is not saved: save it under another name or in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace TOVAN default topographic file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Topographic File:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save topographic file %1: %2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the history %1: %2. The section is saved without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topographic File:  %1 Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Topographic File:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Erupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Tectonic Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1   Avalanching  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1   Burst: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1   Burst: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Auto Phase: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Phase: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption  (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption  (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dike Intruding     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dike Cooling     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   The dike is cooling: press Halt again to finish it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Collapsing)   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1   (Collapsing)   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1   Faulting %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Erupt Parameters or Continue with Auto Erupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Erupt Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8X Earth Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4X Earth Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2X Earth Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovan 2.4 (32-Bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tovan 2.4 (32-Bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazama Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valles Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No File Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
