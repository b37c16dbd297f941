<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Tovan</name>
    <message>
        <source>
     This program is provided as it is, without any warranty, express or implied. Its makers assume no liability for the accuracy, completeness or usefulness of the information it gives, and the results of its simulations are meant for teaching, not for the assessment of any real volcano. A mention of a commercial product or trade name implies no endorsement.</source>
        <translation>
     Este programa se ofrece tal cual, sin garantía alguna, expresa ni implícita. Sus autores no asumen responsabilidad alguna por la exactitud, integridad o utilidad de la información que ofrece, y los resultados de sus simulaciones están pensados para la enseñanza, no para evaluar ningún volcán real. La mención de un producto comercial o de una marca no implica su respaldo.</translation>
    </message>
    <message>
        <source>&amp;2 Earth</source>
        <translation>&amp;2 veces la Tierra</translation>
    </message>
    <message>
        <source>&amp;4 Earth</source>
        <translation>&amp;4 veces la Tierra</translation>
    </message>
    <message>
        <source>&amp;8 Earth</source>
        <translation>&amp;8 veces la Tierra</translation>
    </message>
    <message>
        <source>&amp;About Tovan...</source>
        <translation>&amp;Acerca de Tovan...</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;Basaltic Lava</source>
        <translation>Lava &amp;basáltica</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Earth</source>
        <translation>&amp;Tierra</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Elevation Scale</source>
        <translation>Escala de &amp;altitud</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Gravity</source>
        <translation>&amp;Gravedad</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Mars</source>
        <translation>&amp;Marte</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;New Exercise...</source>
        <translation>&amp;Nuevo ejercicio...</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Open Exercise...</source>
        <translation>&amp;Abrir ejercicio...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source>&amp;Plinian</source>
        <translation>&amp;Pliniana</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print Answer Key...</source>
        <translation>&amp;Imprimir solucionario...</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save Exercise...</source>
        <translation>&amp;Guardar ejercicio...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Strombolian</source>
        <translation>&amp;Estromboliana</translation>
    </message>
    <message>
        <source>&amp;Tectonic</source>
        <translation>&amp;Tectónica</translation>
    </message>
    <message>
        <source>&amp;Time View</source>
        <translation>&amp;Vista temporal</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Venus</source>
        <translation>&amp;Venus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>(Click to continue)</source>
        <translation>(Haga clic para continuar)</translation>
    </message>
    <message>
        <source>A &amp;Key a Step</source>
        <translation>Un paso por &amp;tecla</translation>
    </message>
    <message>
        <source>A volcano simulator for teaching</source>
        <translation>Un simulador de volcanes para la enseñanza</translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation>Avalancha</translation>
    </message>
    <message>
        <source>Back to &amp;Now</source>
        <translation>Volver al &amp;presente</translation>
    </message>
    <message>
        <source>Basement</source>
        <translation>Basamento</translation>
    </message>
    <message>
        <source>Caldera</source>
        <translation>Caldera</translation>
    </message>
    <message>
        <source>Caldera / Diat</source>
        <translation>Caldera / Diat.</translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption</source>
        <translation>Erupción ignimbrítica con caldera</translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption</source>
        <translation>Erupción pliniana con caldera</translation>
    </message>
    <message>
        <source>Choose Basaltic Lava Parameters</source>
        <translation>Elija los parámetros de la lava basáltica</translation>
    </message>
    <message>
        <source>Choose Plinian Parameters</source>
        <translation>Elija los parámetros de la erupción pliniana</translation>
    </message>
    <message>
        <source>Choose Sector Collapse Parameters</source>
        <translation>Elija los parámetros del colapso de sector</translation>
    </message>
    <message>
        <source>Choose Silicic Lava Parameters</source>
        <translation>Elija los parámetros de la lava silícea</translation>
    </message>
    <message>
        <source>Choose Strombolian Parameters</source>
        <translation>Elija los parámetros de la erupción estromboliana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Colapso</translation>
    </message>
    <message>
        <source>DISCLAIMER:</source>
        <translation>AVISO LEGAL:</translation>
    </message>
    <message>
        <source>Diatreme</source>
        <translation>Diatrema</translation>
    </message>
    <message>
        <source>Diatreme Eruption</source>
        <translation>Erupción de diatrema</translation>
    </message>
    <message>
        <source>Diatreme Fill</source>
        <translation>Relleno de diatrema</translation>
    </message>
    <message>
        <source>Dip (-5 to 5)</source>
        <translation>Buzam. (-5 a 5)</translation>
    </message>
    <message>
        <source>Directed Blast</source>
        <translation>Explosión lateral</translation>
    </message>
    <message>
        <source>Dome (Silicic) Lava Eruption</source>
        <translation>Erupción de lava en domo (silícea)</translation>
    </message>
    <message>
        <source>Dome Eruption</source>
        <translation>Erupción de domo</translation>
    </message>
    <message>
        <source>Dome Lava Parameters</source>
        <translation>Parámetros del domo de lava</translation>
    </message>
    <message>
        <source>E&amp;xercise</source>
        <translation>E&amp;jercicio</translation>
    </message>
    <message>
        <source>E&amp;xport Picture...</source>
        <translation>E&amp;xportar imagen...</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosión</translation>
    </message>
    <message>
        <source>Erupt</source>
        <translation>Erupción</translation>
    </message>
    <message>
        <source>Eruption Parameters</source>
        <translation>Parámetros de la erupción</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Faulting</source>
        <translation>Fallamiento</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Hawaiian (Basaltic) Lava Eruption</source>
        <translation>Erupción de lava hawaiana (basáltica)</translation>
    </message>
    <message>
        <source>Heim Coef.</source>
        <translation>Coef. Heim</translation>
    </message>
    <message>
        <source>Heim coefficient</source>
        <translation>el coeficiente de Heim</translation>
    </message>
    <message>
        <source>Hi&amp;story</source>
        <translation>Hi&amp;storia</translation>
    </message>
    <message>
        <source>If Heim Coef. too large, avalanche may unrealistic!</source>
        <translation>Si el coef. de Heim es demasiado grande, la avalancha puede resultar poco realista.</translation>
    </message>
    <message>
        <source>Lava Eruption</source>
        <translation>Erupción de lava</translation>
    </message>
    <message>
        <source>Lava Flow Parameters</source>
        <translation>Parámetros de la colada de lava</translation>
    </message>
    <message>
        <source>Layer &amp;Boundaries</source>
        <translation>Límites de &amp;capas</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Location (km)</source>
        <translation>Posición (km)</translation>
    </message>
    <message>
        <source>Mafic Lava</source>
        <translation>Lava máfica</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Moo&amp;n</source>
        <translation>&amp;Luna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Sa&amp;mple</source>
        <translation>Abrir &amp;muestra</translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>&amp;Tramas</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>Plinian (Pumice) Eruption</source>
        <translation>Erupción pliniana (pumita)</translation>
    </message>
    <message>
        <source>Plinian Eruption</source>
        <translation>Erupción pliniana</translation>
    </message>
    <message>
        <source>Plinian Parameters</source>
        <translation>Parámetros plinianos</translation>
    </message>
    <message>
        <source>Plinian Tephra</source>
        <translation>Tefra pliniana</translation>
    </message>
    <message>
        <source>Pyroclastic &amp;Flow/Surge</source>
        <translation>&amp;Flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Eruption</source>
        <translation>Erupción de flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge Parameters</source>
        <translation>Parámetros del flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow</source>
        <translation>Oleada/flujo piroclástico</translation>
    </message>
    <message>
        <source>Pyroclastic Surge/Flow Eruption</source>
        <translation>Erupción de oleada/flujo piroclástico</translation>
    </message>
    <message>
        <source>Re-run from &amp;Here</source>
        <translation>Volver a &amp;ejecutar desde aquí</translation>
    </message>
    <message>
        <source>Replay &amp;Pace</source>
        <translation>Ritmo de re&amp;producción</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Scarp Base</source>
        <translation>Base escarpe</translation>
    </message>
    <message>
        <source>Scarp Top</source>
        <translation>Cima escarpe</translation>
    </message>
    <message>
        <source>Screen &amp;Refresh</source>
        <translation>&amp;Refresco de pantalla</translation>
    </message>
    <message>
        <source>Sector &amp;Collapse</source>
        <translation>&amp;Colapso de sector</translation>
    </message>
    <message>
        <source>Sector Collapse</source>
        <translation>Colapso de sector</translation>
    </message>
    <message>
        <source>Sector Collapse Eruption</source>
        <translation>Erupción con colapso de sector</translation>
    </message>
    <message>
        <source>Sector Collapse Parameters</source>
        <translation>Parámetros del colapso de sector</translation>
    </message>
    <message>
        <source>Sediments</source>
        <translation>Sedimentos</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>Mostrar &amp;respuesta</translation>
    </message>
    <message>
        <source>Show &amp;Legend</source>
        <translation>Mostrar &amp;leyenda</translation>
    </message>
    <message>
        <source>Silicic &amp;Lava</source>
        <translation>&amp;Lava silícea</translation>
    </message>
    <message>
        <source>Silicic Lava</source>
        <translation>Lava silícea</translation>
    </message>
    <message>
        <source>Stati&amp;c Eruption</source>
        <translation>Erupción &amp;estática</translation>
    </message>
    <message>
        <source>Str. / Heim</source>
        <translation>Int. / Heim</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Strombolian (Scoria) Eruption</source>
        <translation>Erupción estromboliana (escoria)</translation>
    </message>
    <message>
        <source>Strombolian Eruption</source>
        <translation>Erupción estromboliana</translation>
    </message>
    <message>
        <source>Strombolian Parameters</source>
        <translation>Parámetros estrombolianos</translation>
    </message>
    <message>
        <source>Strombolian Tephra</source>
        <translation>Tefra de Estrómboli</translation>
    </message>
    <message>
        <source>Subplinian Eruption</source>
        <translation>Erupción subpliniana</translation>
    </message>
    <message>
        <source>TOVAN</source>
        <translation>TOVAN</translation>
    </message>
    <message>
        <source>Tectonic Parameters</source>
        <translation>Parámetros tectónicos</translation>
    </message>
    <message>
        <source>Tovan</source>
        <translation>Tovan</translation>
    </message>
    <message>
        <source>Tovan version 2.4

A cross-section simulator of volcanic eruptions, deposits and tectonics for teaching.

Written by the Tovan developers.</source>
        <translation>Tovan versión 2.4

Un simulador en corte transversal de erupciones volcánicas, depósitos y tectónica para la enseñanza.

Escrito por los desarrolladores de Tovan.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Wind Velocity</source>
        <translation>Vel. del viento</translation>
    </message>
    <message>
        <source>by</source>
        <translation>por</translation>
    </message>
    <message>
        <source>by the Tovan developers</source>
        <translation>por los desarrolladores de Tovan</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>la intensidad</translation>
    </message>
    <message>
        <source>Faulting Interval</source>
        <translation>Intervalo de fallamiento</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)     </source>
        <translation>Fase auto: %1   (Inactivo)     </translation>
    </message>
    <message>
        <source>Erosion Interval</source>
        <translation>Intervalo de erosión</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Dormant)  Cycle:   </source>
        <translation>Fase auto: %1   (Inactivo)  Ciclo:   </translation>
    </message>
    <message>
        <source>Auto Eruption Parameters Chosen</source>
        <translation>Parámetros de erupción automática elegidos</translation>
    </message>
    <message>
        <source>Auto Erupt</source>
        <translation>Erupción automática</translation>
    </message>
    <message>
        <source>Auto Eruption Parameters</source>
        <translation>Parámetros de erupción automática</translation>
    </message>
    <message>
        <source>Auto Tectonic Parameters</source>
        <translation>Parámetros tectónicos automáticos</translation>
    </message>
    <message>
        <source>Dormant    </source>
        <translation>Inactivo    </translation>
    </message>
    <message>
        <source>Select Parameters or Continue with Auto Erupt</source>
        <translation>Elija los parámetros o continúe con la erupción automática</translation>
    </message>
    <message>
        <source>Composite cone structure not found for Mazama Type, using Valles Type</source>
        <translation>No se encontró un cono compuesto para el tipo Mazama; se usa el tipo Valles</translation>
    </message>
    <message>
        <source>Please enter a valid %1</source>
        <translation>Introduzca un valor válido para %1</translation>
    </message>
    <message>
        <source>vent location</source>
        <translation>la posición del centro emisor</translation>
    </message>
    <message>
        <source>wind velocity</source>
        <translation>la velocidad del viento</translation>
    </message>
    <message>
        <source>particle count</source>
        <translation>el número de partículas</translation>
    </message>
    <message>
        <source>scarp top location</source>
        <translation>la posición de la cima del escarpe</translation>
    </message>
    <message>
        <source>scarp base location</source>
        <translation>la posición de la base del escarpe</translation>
    </message>
    <message>
        <source>Please enter a valid fault magnitude</source>
        <translation>Introduzca un valor válido para el salto de falla</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)     </source>
        <translation>Fase: %1  (Inactivo)     </translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)  Cycle:   </source>
        <translation>Fase: %1  (Inactivo)  Ciclo:   </translation>
    </message>
    <message>
        <source>Auto Eruption</source>
        <translation>Erupción automática</translation>
    </message>
    <message>
        <source>Select Parameters or Continue with %1</source>
        <translation>Elija los parámetros o continúe: %1</translation>
    </message>
    <message>
        <source>Dormant   </source>
        <translation>Inactivo   </translation>
    </message>
    <message>
        <source>(Halted) %1</source>
        <translation>(Detenido) %1</translation>
    </message>
    <message>
        <source>Picture:  %1 Saved</source>
        <translation>Imagen:  %1 guardada</translation>
    </message>
    <message>
        <source> The section on the screen stays as it was; choose another .TOP file.</source>
        <translation> La sección en pantalla queda como estaba; elija otro archivo .TOP.</translation>
    </message>
    <message>
        <source> The section is not saved: save it under another name or in another folder.</source>
        <translation> La sección no se ha guardado: guárdela con otro nombre o en otra carpeta.</translation>
    </message>
    <message>
        <source>Cannot replace TOVAN default topographic file</source>
        <translation>No se puede reemplazar el archivo topográfico predeterminado de TOVAN</translation>
    </message>
    <message>
        <source>Saving Topographic File:  %1</source>
        <translation>Guardando el archivo topográfico:  %1</translation>
    </message>
    <message>
        <source>Cannot save topographic file %1: %2.%3</source>
        <translation>No se puede guardar el archivo topográfico %1: %2.%3</translation>
    </message>
    <message>
        <source>Cannot save the history %1: %2. The section is saved without it.</source>
        <translation>No se puede guardar la historia %1: %2. La sección se guarda sin ella.</translation>
    </message>
    <message>
        <source>Topographic File:  %1 Saved</source>
        <translation>Archivo topográfico:  %1 guardado</translation>
    </message>
    <message>
        <source>Opening Topographic File:  %1</source>
        <translation>Abriendo el archivo topográfico:  %1</translation>
    </message>
    <message>
        <source>Manual Erupt</source>
        <translation>Erupción manual</translation>
    </message>
    <message>
        <source>Choose Tectonic Parameters</source>
        <translation>Elija los parámetros tectónicos</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Falla</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erosión</translation>
    </message>
    <message>
        <source>Phase: %1   Avalanching  </source>
        <translation>Fase: %1   Avalancha en curso  </translation>
    </message>
    <message>
        <source>Auto Phase: %1   Burst: %2 of %3</source>
        <translation>Fase auto: %1   Pulso: %2 de %3</translation>
    </message>
    <message>
        <source>Phase: %1   Burst: %2</source>
        <translation>Fase: %1   Pulso: %2</translation>
    </message>
    <message>
        <source>Static Auto Phase: %1</source>
        <translation>Fase auto estática: %1</translation>
    </message>
    <message>
        <source>Static Phase: %1</source>
        <translation>Fase estática: %1</translation>
    </message>
    <message>
        <source>Caldera Plinian Eruption  (%1)</source>
        <translation>Erupción pliniana con caldera  (%1)</translation>
    </message>
    <message>
        <source>Caldera Ignimbrite Eruption  (%1)</source>
        <translation>Erupción ignimbrítica con caldera  (%1)</translation>
    </message>
    <message>
        <source>Dike Intruding     </source>
        <translation>Intrusión del dique     </translation>
    </message>
    <message>
        <source>Dike Cooling     </source>
        <translation>Enfriamiento del dique     </translation>
    </message>
    <message>
        <source>%1   The dike is cooling: press Halt again to finish it</source>
        <translation>%1   El dique se está enfriando: pulse Detener otra vez para terminarlo</translation>
    </message>
    <message>
        <source>Auto Phase: %1   (Collapsing)   </source>
        <translation>Fase auto: %1   (Hundimiento)   </translation>
    </message>
    <message>
        <source>Phase: %1   (Collapsing)   </source>
        <translation>Fase: %1   (Hundimiento)   </translation>
    </message>
    <message>
        <source>Phase: %1   Faulting %2</source>
        <translation>Fase: %1   Fallamiento %2</translation>
    </message>
    <message>
        <source>Select Erupt Parameters or Continue with Auto Erupt</source>
        <translation>Elija los parámetros de la erupción o continúe con la erupción automática</translation>
    </message>
    <message>
        <source>Select Erupt Parameters</source>
        <translation>Elija los parámetros de la erupción</translation>
    </message>
    <message>
        <source>8X Earth Gravity</source>
        <translation>Gravedad 8× Tierra</translation>
    </message>
    <message>
        <source>4X Earth Gravity</source>
        <translation>Gravedad 4× Tierra</translation>
    </message>
    <message>
        <source>2X Earth Gravity</source>
        <translation>Gravedad 2× Tierra</translation>
    </message>
    <message>
        <source>Earth Gravity</source>
        <translation>Gravedad terrestre</translation>
    </message>
    <message>
        <source>Venus Gravity</source>
        <translation>Gravedad de Venus</translation>
    </message>
    <message>
        <source>Mars Gravity</source>
        <translation>Gravedad de Marte</translation>
    </message>
    <message>
        <source>Moon Gravity</source>
        <translation>Gravedad lunar</translation>
    </message>
    <message>
        <source>Fast Speed</source>
        <translation>Velocidad rápida</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Slow Speed</source>
        <translation>Velocidad lenta</translation>
    </message>
    <message>
        <source>Tovan 2.4 (32-Bit)</source>
        <translation>Tovan 2.4 (32 bits)</translation>
    </message>
    <message>
        <source>About Tovan 2.4 (32-Bit)</source>
        <translation>Acerca de Tovan 2.4 (32 bits)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Mazama Type</source>
        <translation>Tipo Mazama</translation>
    </message>
    <message>
        <source>Valles Type</source>
        <translation>Tipo Valles</translation>
    </message>
    <message>
        <source>No File Loaded</source>
        <translation>Ningún archivo cargado</translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: %2 of %3</source>
        <translation>Fase auto: %1  (Inactivo)   Ciclo: %2 de %3</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: %2</source>
        <translation>Fase: %1  (Inactivo)   Ciclo: %2</translation>
    </message>
    <message>
        <source>Phase: %1  (Dormant)   Cycle: </source>
        <translation>Fase: %1  (Inactivo)   Ciclo: </translation>
    </message>
    <message>
        <source>Auto Phase: %1  (Dormant)   Cycle: </source>
        <translation>Fase auto: %1  (Inactivo)   Ciclo: </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Top (m)</source>
        <translation>Techo (m)</translation>
    </message>
    <message>
        <source>Thickness (m)</source>
        <translation>Espesor (m)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Drill Core at %1</source>
        <translation>Testigo de sondeo en %1</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Save Topographic File</source>
        <translation>Guardar archivo topográfico</translation>
    </message>
    <message>
        <source>Topographic File</source>
        <translation>Archivo topográfico</translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation>Abrir archivo de datos</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Blac&amp;k, as on the screen</source>
        <translation>&amp;Negro, como en pantalla</translation>
    </message>
    <message>
        <source>&amp;White, for printing</source>
        <translation>&amp;Blanco, para imprimir</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Tovan Help</source>
        <translation>Ayuda de Tovan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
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
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Energy Line</source>
        <translation>Línea de &amp;energía</translation>
    </message>
    <message>
        <source>1&amp;0×</source>
        <translation>1&amp;0×</translation>
    </message>
    <message>
        <source>O&amp;verlays</source>
        <translation>Su&amp;perposiciones</translation>
    </message>
    <message>
        <source>Record &amp;Animation...</source>
        <translation>Grabar anima&amp;ción...</translation>
    </message>
    <message>
        <source>Thinning &amp;Chart</source>
        <translation>&amp;Gráfico de adelgazamiento</translation>
    </message>
    <message>
        <source>Vertical E&amp;xaggeration</source>
        <translation>E&amp;xageración vertical</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Línea de mensajes</translation>
    </message>
    <message>
        <source>What to do next, the chosen eruption and file messages</source>
        <translation>Qué hacer a continuación, la erupción elegida y los mensajes de archivo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>What the program is doing: dormant, or the phase and burst</source>
        <translation>Qué hace el programa: en reposo, o la fase y el pulso</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>La fecha de hoy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>La hora del día</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The topographic file the section was read from or saved to</source>
        <translation>El archivo topográfico del que se leyó la sección o en el que se guardó</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Manual or automatic eruptions</source>
        <translation>Erupciones manuales o automáticas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>The animation speed</source>
        <translation>La velocidad de la animación</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>The gravity the eruptions feel</source>
        <translation>La gravedad que sienten las erupciones</translation>
    </message>
    <message>
        <source>The values of the chosen eruption, checked and committed by OK</source>
        <translation>Los valores de la erupción elegida, comprobados y confirmados con Aceptar</translation>
    </message>
    <message>
        <source>Eruption values</source>
        <translation>Valores de la erupción</translation>
    </message>
    <message>
        <source>Location, strength, wind and particles of the eruption</source>
        <translation>Ubicación, intensidad, viento y partículas de la erupción</translation>
    </message>
    <message>
        <source>Tephra options</source>
        <translation>Opciones de tefra</translation>
    </message>
    <message>
        <source>Directed blast and caldera or diatreme choices</source>
        <translation>Explosión dirigida y opciones de caldera o diatrema</translation>
    </message>
    <message>
        <source>Collapse scarp</source>
        <translation>Escarpe del colapso</translation>
    </message>
    <message>
        <source>Where the scarp of a sector collapse begins and ends</source>
        <translation>Dónde empieza y termina el escarpe de un colapso de sector</translation>
    </message>
    <message>
        <source>The vent&apos;s distance from the left edge of the section, in km</source>
        <translation>La distancia de la boca eruptiva al borde izquierdo de la sección, en km</translation>
    </message>
    <message>
        <source>The eruption&apos;s strength, or the Heim coefficient of a collapse</source>
        <translation>La intensidad de la erupción, o el coeficiente de Heim de un colapso</translation>
    </message>
    <message>
        <source>The wind speed in metres a second; negative blows to the left</source>
        <translation>La velocidad del viento en metros por segundo; negativa sopla hacia la izquierda</translation>
    </message>
    <message>
        <source>How many particles each burst throws</source>
        <translation>Cuántas partículas lanza cada pulso</translation>
    </message>
    <message>
        <source>The distance in km of the scarp&apos;s top</source>
        <translation>La distancia en km de la cima del escarpe</translation>
    </message>
    <message>
        <source>The distance in km of the scarp&apos;s base</source>
        <translation>La distancia en km de la base del escarpe</translation>
    </message>
    <message>
        <source>A blast directed sideways instead of straight up</source>
        <translation>Una explosión dirigida hacia un lado en lugar de hacia arriba</translation>
    </message>
    <message>
        <source>Ends the eruption with a caldera collapse or a diatreme</source>
        <translation>Termina la erupción con el colapso de una caldera o con una diatrema</translation>
    </message>
    <message>
        <source>Caldera style</source>
        <translation>Tipo de caldera</translation>
    </message>
    <message>
        <source>The kind of caldera or diatreme that ends the eruption</source>
        <translation>El tipo de caldera o diatrema que termina la erupción</translation>
    </message>
    <message>
        <source>Checks the values and commits them; then Erupt runs them</source>
        <translation>Comprueba los valores y los confirma; después Erupción los ejecuta</translation>
    </message>
    <message>
        <source>Closes the panel</source>
        <translation>Cierra el panel</translation>
    </message>
    <message>
        <source>The colours of the deposits in the section</source>
        <translation>Los colores de los depósitos de la sección</translation>
    </message>
    <message>
        <source>The values of a tectonic step, checked and committed by OK</source>
        <translation>Los valores de un paso tectónico, comprobados y confirmados con Aceptar</translation>
    </message>
    <message>
        <source>Tectonic process</source>
        <translation>Proceso tectónico</translation>
    </message>
    <message>
        <source>Faulting or erosion</source>
        <translation>Fallamiento o erosión</translation>
    </message>
    <message>
        <source>A fault moves the layers</source>
        <translation>Una falla desplaza las capas</translation>
    </message>
    <message>
        <source>Erosion wears the surface down and lays sediments</source>
        <translation>La erosión desgasta la superficie y deposita sedimentos</translation>
    </message>
    <message>
        <source>Fault values</source>
        <translation>Valores de la falla</translation>
    </message>
    <message>
        <source>Location, magnitude, dip and side of the fault</source>
        <translation>Ubicación, magnitud, buzamiento y lado de la falla</translation>
    </message>
    <message>
        <source>The fault&apos;s distance from the left edge, in km</source>
        <translation>La distancia de la falla al borde izquierdo, en km</translation>
    </message>
    <message>
        <source>How far the fault moves the ground</source>
        <translation>Cuánto desplaza la falla el terreno</translation>
    </message>
    <message>
        <source>The fault&apos;s slant, from -5 to 5</source>
        <translation>La inclinación de la falla, de -5 a 5</translation>
    </message>
    <message>
        <source>Side that drops</source>
        <translation>Lado que baja</translation>
    </message>
    <message>
        <source>Which side of the fault goes down</source>
        <translation>Qué lado de la falla desciende</translation>
    </message>
    <message>
        <source>Runs the chosen eruption, a layer a turn, until Halt</source>
        <translation>Ejecuta la erupción elegida, una capa por turno, hasta Detener</translation>
    </message>
    <message>
        <source>Stops the run at its next chance</source>
        <translation>Detiene la ejecución en cuanto puede</translation>
    </message>
    <message>
        <source>Names the box beside it</source>
        <translation>Da nombre a la casilla de al lado</translation>
    </message>
    <message>
        <source>A group of controls</source>
        <translation>Un grupo de controles</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <translation>%1, color %2</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1, color</translation>
    </message>
    <message>
        <source>A colour of %1 deposits in the section</source>
        <translation>Un color de los depósitos de %1 en la sección</translation>
    </message>
    <message>
        <source>Cross-section</source>
        <translation>Sección transversal</translation>
    </message>
    <message>
        <source>Drill core</source>
        <translation>Testigo de perforación</translation>
    </message>
    <message>
        <source>The layers of the drilled column, top down</source>
        <translation>Las capas de la columna perforada, de arriba abajo</translation>
    </message>
    <message>
        <source>Drill core table</source>
        <translation>Tabla del testigo</translation>
    </message>
    <message>
        <source>One row a band from the surface down: layer, kind, top and thickness</source>
        <translation>Una fila por banda desde la superficie hacia abajo: capa, tipo, techo y espesor</translation>
    </message>
    <message>
        <source>Strip log</source>
        <translation>Columna estratigráfica</translation>
    </message>
    <message>
        <source>The bands of the core drawn to scale</source>
        <translation>Las bandas del testigo dibujadas a escala</translation>
    </message>
    <message>
        <source>New Exercise</source>
        <translation>Nuevo ejercicio</translation>
    </message>
    <message>
        <source>Eruption kinds</source>
        <translation>Tipos de erupción</translation>
    </message>
    <message>
        <source>&amp;Faults and erosion</source>
        <translation>&amp;Fallas y erosión</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>&amp;Section: the whole section is shown</source>
        <translation>&amp;Sección: se muestra la sección entera</translation>
    </message>
    <message>
        <source>&amp;Boreholes: the section is covered; cores:</source>
        <translation>&amp;Sondeos: la sección está tapada; testigos:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>&amp;Turns:</source>
        <translation>&amp;Turnos:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Put the units in order: youngest at the top, oldest at the bottom.</source>
        <translation>Ordene las unidades: la más reciente arriba, la más antigua abajo.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Mark &amp;Vent</source>
        <translation>Marcar &amp;boca</translation>
    </message>
    <message>
        <source>Click the section where the vent of %1 was, or choose the column with Left and Right and press Space.</source>
        <translation>Haga clic en la sección donde estaba la boca de %1, o elija la columna con Izquierda y Derecha y pulse Espacio.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>   (vent at %1)</source>
        <translation>   (boca a %1)</translation>
    </message>
    <message>
        <source>   event %1</source>
        <translation>   evento %1</translation>
    </message>
    <message>
        <source>, vent at %1</source>
        <translation>, boca a %1</translation>
    </message>
    <message>
        <source>Cores left: %1 of %2. Click the section to drill one.</source>
        <translation>Testigos restantes: %1 de %2. Haga clic en la sección para perforar uno.</translation>
    </message>
    <message>
        <source>The answer: youngest at the top.</source>
        <translation>La respuesta: la más reciente arriba.</translation>
    </message>
    <message>
        <source>Answer key: seed %1, %2 turns, %3</source>
        <translation>Solucionario: semilla %1, %2 turnos, %3</translation>
    </message>
    <message>
        <source>boreholes</source>
        <translation>sondeos</translation>
    </message>
    <message>
        <source>section</source>
        <translation>sección</translation>
    </message>
    <message>
        <source>The true order, oldest first (the vents in yellow):</source>
        <translation>El orden verdadero, la más antigua primero (las bocas en amarillo):</translation>
    </message>
    <message>
        <source>%1. %2  %3  (event %4</source>
        <translation>%1. %2  %3  (evento %4</translation>
    </message>
    <message>
        <source>Print Answer Key</source>
        <translation>Imprimir el solucionario</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Cannot write the answer key: %1</source>
        <translation>No se puede escribir el solucionario: %1</translation>
    </message>
    <message>
        <source>Cannot print the answer key: %1</source>
        <translation>No se puede imprimir el solucionario: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>The section now. Choose an event to see the section just after it.</source>
        <translation>La sección en el presente. Elija un evento para ver la sección justo después de él.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Kind and what it used</source>
        <translation>Tipo y lo que utilizó</translation>
    </message>
    <message>
        <source>Slope %1°</source>
        <translation>Pendiente %1°</translation>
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
        <translation>Distancia a la boca (km)</translation>
    </message>
    <message>
        <source>Thickness (m), logarithmic</source>
        <translation>Espesor (m), logarítmico</translation>
    </message>
    <message>
        <source>Downwind: %1</source>
        <translation>A favor del viento: %1</translation>
    </message>
    <message>
        <source>Upwind: %1</source>
        <translation>Contra el viento: %1</translation>
    </message>
    <message>
        <source>Thinning Chart</source>
        <translation>Gráfico de adelgazamiento</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Capa:</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exportar &amp;PNG...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exportar &amp;SVG...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Layer %1. Downwind: %2. Upwind: %3.</source>
        <translation>Capa %1. A favor del viento: %2. Contra el viento: %3.</translation>
    </message>
    <message>
        <source>There is no layer to chart.</source>
        <translation>No hay ninguna capa que representar.</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar el gráfico</translation>
    </message>
    <message>
        <source>The chart could not be written to %1</source>
        <translation>No se pudo escribir el gráfico en %1</translation>
    </message>
    <message>
        <source>Time View</source>
        <translation>Vista temporal</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export Time View</source>
        <translation>Exportar la vista temporal</translation>
    </message>
    <message>
        <source>Cannot export the time view %1: %2.</source>
        <translation>No se puede exportar la vista temporal %1: %2.</translation>
    </message>
    <message>
        <source>Time View:  %1 Saved</source>
        <translation>Vista temporal:  %1 guardada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The time view could not be printed. %1</source>
        <translation>No se pudo imprimir la vista temporal. %1</translation>
    </message>
    <message>
        <source>There is no history yet: every run of Erupt adds to it.</source>
        <translation>Aún no hay historia: cada ejecución de Erupción la amplía.</translation>
    </message>
    <message>
        <source>Choose an event in View &gt; History or View &gt; Time View first: Re-run from Here runs it again.</source>
        <translation>Elija primero un evento en Ver &gt; Historia o Ver &gt; Vista temporal: Volver a ejecutar desde aquí lo ejecuta de nuevo.</translation>
    </message>
    <message>
        <source>Viewing the section just after event %1 of %2 (%3). Esc or History &gt; Back to Now returns.</source>
        <translation>Viendo la sección justo después del evento %1 de %2 (%3). Esc o Historia &gt; Volver al presente regresa.</translation>
    </message>
    <message>
        <source>Replay: event %1 of %2 (%3). Halt stops it here.</source>
        <translation>Reproducción: evento %1 de %2 (%3). Detener la para aquí.</translation>
    </message>
    <message>
        <source>Cannot show event %1: %2.</source>
        <translation>No se puede mostrar el evento %1: %2.</translation>
    </message>
    <message>
        <source>The sections of this history are no longer kept.</source>
        <translation>Las secciones de esta historia ya no se conservan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Event %1 (%2) has no panel to run it again from: Re-run from Here runs an eruption, a fault or an erosion chosen in the Parameters menu.</source>
        <translation>El evento %1 (%2) no tiene panel desde el que volver a ejecutarlo: Volver a ejecutar desde aquí ejecuta una erupción, una falla o una erosión elegida en el menú Parámetros.</translation>
    </message>
    <message>
        <source>The Parameters menu does not offer %1 now.</source>
        <translation>El menú Parámetros no ofrece ahora %1.</translation>
    </message>
    <message>
        <source>Re-run of event %1 (%2): change what it used, press OK, then Erupt.</source>
        <translation>Nueva ejecución del evento %1 (%2): cambie lo que utilizó, pulse Aceptar y después Erupción.</translation>
    </message>
    <message>
        <source>Cannot re-run event %1: %2.</source>
        <translation>No se puede volver a ejecutar el evento %1: %2.</translation>
    </message>
    <message>
        <source>Event %1 cannot run again: %2.</source>
        <translation>El evento %1 no puede ejecutarse de nuevo: %2.</translation>
    </message>
    <message>
        <source> (auto)</source>
        <translation> (automático)</translation>
    </message>
    <message>
        <source>  halted</source>
        <translation>  detenido</translation>
    </message>
    <message>
        <source>  (skipped: it could not run on the changed ground)</source>
        <translation>  (omitido: no pudo ejecutarse sobre el terreno cambiado)</translation>
    </message>
    <message>
        <source>The animation could not be written to %1: %2</source>
        <translation>No se pudo escribir la animación en %1: %2</translation>
    </message>
    <message>
        <source>Animation recorded: %1</source>
        <translation>Animación grabada: %1</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>Grabar animación</translation>
    </message>
    <message>
        <source>The animation cannot be recorded: %1</source>
        <translation>No se puede grabar la animación: %1</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Exercise: drill the cores, then put the units in order, oldest at the bottom</source>
        <translation>Ejercicio: perfore los testigos y después ordene las unidades, la más antigua abajo</translation>
    </message>
    <message>
        <source>Exercise: put the units in order, oldest at the bottom</source>
        <translation>Ejercicio: ordene las unidades, la más antigua abajo</translation>
    </message>
    <message>
        <source>Exercise answered: the history shows what happened</source>
        <translation>Ejercicio resuelto: la historia muestra lo que ocurrió</translation>
    </message>
    <message>
        <source>Open Exercise</source>
        <translation>Abrir ejercicio</translation>
    </message>
    <message>
        <source>Cannot open the exercise %1: %2</source>
        <translation>No se puede abrir el ejercicio %1: %2</translation>
    </message>
    <message>
        <source>Save Exercise</source>
        <translation>Guardar ejercicio</translation>
    </message>
    <message>
        <source>Cannot save the exercise %1: %2</source>
        <translation>No se puede guardar el ejercicio %1: %2</translation>
    </message>
    <message>
        <source>fewer than two points</source>
        <translation>menos de dos puntos</translation>
    </message>
    <message>
        <source>%1 points, does not thin</source>
        <translation>%1 puntos, no adelgaza</translation>
    </message>
    <message>
        <source>%1 points, even thickness</source>
        <translation>%1 puntos, espesor uniforme</translation>
    </message>
    <message>
        <source>%1 points, half-distance %2 km</source>
        <translation>%1 puntos, semidistancia %2 km</translation>
    </message>
    <message>
        <source>%1 points, half-distance %2 km, R² %3</source>
        <translation>%1 puntos, semidistancia %2 km, R² %3</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>frames a second</source>
        <translation>fotogramas por segundo</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>GIF Animation (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>The next runs are recorded until Record Animation is chosen again.</source>
        <translation>Las próximas ejecuciones se graban hasta que se vuelva a elegir Grabar animación.</translation>
    </message>
    <message>
        <source>%1 - viewing event %2</source>
        <translation>%1 - viendo el evento %2</translation>
    </message>
    <message>
        <source>%1 - re-run of event %2</source>
        <translation>%1 - nueva ejecución del evento %2</translation>
    </message>
    <message>
        <source>Basaltic Lava</source>
        <translation>Lava basáltica</translation>
    </message>
    <message>
        <source>Plinian</source>
        <translation>Pliniana</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge</source>
        <translation>Flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Strombolian</source>
        <translation>Estromboliana</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>No se pudo terminar la página.</translation>
    </message>
    <message>
        <source>No printer is installed. File &gt; Print &gt; Print can still print the window to a PDF file.</source>
        <translation>No hay ninguna impresora instalada. Archivo &gt; Imprimir &gt; Imprimir puede aun así imprimir la ventana en un archivo PDF.</translation>
    </message>
    <message>
        <source>The window could not be printed. %1</source>
        <translation>No se pudo imprimir la ventana. %1</translation>
    </message>
    <message>
        <source>Tovan Time View</source>
        <translation>Tovan - Vista temporal</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a picture is 1 to %1 pixels wide and high, not %2 x %3</source>
        <translation>una imagen mide de 1 a %1 píxeles de ancho y de alto, no %2 x %3</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>el nombre debe terminar en .png o .svg</translation>
    </message>
    <message>
        <source>this run cannot draw PNG pictures</source>
        <translation>esta ejecución no puede dibujar imágenes PNG</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of that size</source>
        <translation>no hay memoria suficiente para una imagen de ese tamaño</translation>
    </message>
    <message>
        <source>Cannot export picture %1: %2.</source>
        <translation>No se puede exportar la imagen %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2.%3</source>
        <translation>No se puede leer el archivo topográfico %1: %2.%3</translation>
    </message>
    <message>
        <source>the section holds a value that a topographic file cannot keep (%1)</source>
        <translation>la sección contiene un valor que un archivo topográfico no puede guardar (%1)</translation>
    </message>
    <message>
        <source>the text written does not read back field for field</source>
        <translation>el texto escrito no se vuelve a leer campo por campo</translation>
    </message>
    <message>
        <source>%1 The section on the screen stays as it was; choose another .TOP file.</source>
        <translation>%1 La sección en pantalla queda como estaba; elija otro archivo .TOP.</translation>
    </message>
    <message>
        <source>there is no event %1</source>
        <translation>no hay ningún evento %1</translation>
    </message>
    <message numerus="yes">
        <source>Event %1 re-run: %n event(s) replayed, %2 skipped.</source>
        <translation>
            <numerusform>Evento %1 ejecutado de nuevo: %n evento reproducido; omitidos: %2.</numerusform>
            <numerusform>Evento %1 ejecutado de nuevo: %n eventos reproducidos; omitidos: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %n burst(s)</source>
        <translation>
            <numerusform>  %n pulso</numerusform>
            <numerusform>  %n pulsos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %n cycle(s)</source>
        <translation>
            <numerusform>  %n ciclo</numerusform>
            <numerusform>  %n ciclos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as opened: how its layers were laid is not known</source>
        <translation>%1 tal como se abrió: no se sabe cómo se depositaron sus capas</translation>
    </message>
    <message>
        <source>Skipped: it could not run on the ground a re-run left</source>
        <translation>Omitido: no pudo ejecutarse sobre el terreno que dejó una nueva ejecución</translation>
    </message>
    <message>
        <source>Not known: this history begins with %1 as it was opened, and that file is not at hand as it was</source>
        <translation>Desconocido: esta historia empieza con %1 tal como se abrió, y ese archivo ya no está disponible tal como era</translation>
    </message>
    <message>
        <source>Not known: this history, read from a file, did not make the section again</source>
        <translation>Desconocido: esta historia, leída de un archivo, no volvió a producir la sección</translation>
    </message>
    <message>
        <source>no file named</source>
        <translation>no se ha indicado ningún archivo</translation>
    </message>
    <message>
        <source>the size is 1x1 to %1x%2 pixels</source>
        <translation>el tamaño va de 1x1 a %1x%2 píxeles</translation>
    </message>
    <message>
        <source>the frame rate is %1 to %2 frames a second</source>
        <translation>la frecuencia es de %1 a %2 fotogramas por segundo</translation>
    </message>
    <message>
        <source>a recording is in progress</source>
        <translation>hay una grabación en curso</translation>
    </message>
    <message>
        <source>no surface to draw the frames on</source>
        <translation>no hay ninguna superficie en la que dibujar los fotogramas</translation>
    </message>
    <message>
        <source>the section before event %1 is no longer kept</source>
        <translation>la sección anterior al evento %1 ya no se conserva</translation>
    </message>
    <message>
        <source>event %1 cannot be run again</source>
        <translation>el evento %1 no puede volver a ejecutarse</translation>
    </message>
    <message>
        <source>&apos;bursts&apos; needs a whole number, not &apos;%1&apos;</source>
        <translation>&apos;bursts&apos; necesita un número entero, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no %1 &apos;%2&apos;</source>
        <translation>no existe %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;static&apos; is 0 or 1, not &apos;%1&apos;</source>
        <translation>&apos;static&apos; vale 0 o 1, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event %1 has no field &apos;%2&apos; a re-run can change</source>
        <translation>el evento %1 no tiene ningún campo &apos;%2&apos; que una nueva ejecución pueda cambiar</translation>
    </message>
    <message>
        <source>event %1 cannot run with these values</source>
        <translation>el evento %1 no puede ejecutarse con estos valores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind the automatic cycle runs</source>
        <translation>&apos;%1&apos; no es un tipo que ejecute el ciclo automático</translation>
    </message>
    <message>
        <source>an exercise needs at least one kind</source>
        <translation>un ejercicio necesita al menos un tipo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a Tovan exercise (its first line)</source>
        <translation>no es un ejercicio de Tovan (su primera línea)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not name=value</source>
        <translation>&apos;%1&apos; no es nombre=valor</translation>
    </message>
    <message>
        <source>the seed is not a whole number</source>
        <translation>la semilla no es un número entero</translation>
    </message>
    <message>
        <source>turns must be 8 to 40</source>
        <translation>los turnos deben ser de 8 a 40</translation>
    </message>
    <message>
        <source>the level is &apos;section&apos; or &apos;boreholes&apos;</source>
        <translation>el nivel es &apos;section&apos; o &apos;boreholes&apos;</translation>
    </message>
    <message>
        <source>cores must be 3 to 12</source>
        <translation>los testigos deben ser de 3 a 12</translation>
    </message>
    <message>
        <source>tectonics is &apos;on&apos; or &apos;off&apos;</source>
        <translation>tectonics vale &apos;on&apos; u &apos;off&apos;</translation>
    </message>
    <message>
        <source>the file has no seed or no turns</source>
        <translation>al archivo le falta la semilla o los turnos</translation>
    </message>
    <message numerus="yes">
        <source>Order: %1 of %n pair(s) right. Vents: %2 of %3 within 1 km. Score: %4 %</source>
        <translation>
            <numerusform>Orden: %1 de %n par correcto. Bocas: %2 de %3 a menos de 1 km. Puntuación: %4 %</numerusform>
            <numerusform>Orden: %1 de %n pares correctos. Bocas: %2 de %3 a menos de 1 km. Puntuación: %4 %</numerusform>
        </translation>
    </message>
    <message>
        <source>no exercise is open</source>
        <translation>no hay ningún ejercicio abierto</translation>
    </message>
    <message>
        <source>no cores left: this exercise allows %1</source>
        <translation>no quedan testigos: este ejercicio permite %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no unit of this exercise</source>
        <translation>&apos;%1&apos; no es una unidad de este ejercicio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the order twice</source>
        <translation>&apos;%1&apos; está dos veces en el orden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no eruption&apos;s deposit</source>
        <translation>&apos;%1&apos; no es el depósito de una erupción</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <translation>%1, %2 m</translation>
    </message>
    <message>
        <source>%1
Basement</source>
        <translation>%1
Basamento</translation>
    </message>
    <message>
        <source>%1
%2: %3, %4 m thick</source>
        <translation>%1
%2: %3, %4 m de espesor</translation>
    </message>
    <message>
        <source>%1
Layer %2: %3, %4 m thick</source>
        <translation>%1
Capa %2: %3, %4 m de espesor</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>la carpeta actual</translation>
    </message>
    <message>
        <source> Reading stopped at line %1 (value %2): %3.</source>
        <translation> La lectura se detuvo en la línea %1 (valor %2): %3.</translation>
    </message>
    <message>
        <source>the file holds no numbers, so it is not a topographic file.</source>
        <translation>el archivo no contiene números, así que no es un archivo topográfico.</translation>
    </message>
    <message>
        <source>the file stops short, as if it was only partly copied or saved.%1</source>
        <translation>el archivo se corta antes de tiempo, como si solo se hubiera copiado o guardado en parte.%1</translation>
    </message>
    <message>
        <source>the file is damaged, or it is not a topographic file.%1</source>
        <translation>el archivo está dañado, o no es un archivo topográfico.%1</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2</source>
        <translation>No se puede leer el archivo topográfico %1: %2</translation>
    </message>
    <message>
        <source>the file is empty, and the program&apos;s folder (%1) holds no file of that name.</source>
        <translation>el archivo está vacío, y la carpeta del programa (%1) no contiene ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>%1, and the program&apos;s folder (%2) holds no file of that name.</source>
        <translation>%1, y la carpeta del programa (%2) no contiene ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>there is no file of that name with anything in it, neither in the current folder (%1) nor in the program&apos;s folder (%2).</source>
        <translation>no hay ningún archivo con ese nombre que contenga algo, ni en la carpeta actual (%1) ni en la carpeta del programa (%2).</translation>
    </message>
    <message>
        <source>the file is over %1 MB, far more than any topographic file holds.</source>
        <translation>el archivo supera los %1 MB, mucho más de lo que contiene cualquier archivo topográfico.</translation>
    </message>
    <message>
        <source>The history beside %1 was not read: %2.</source>
        <translation>No se leyó la historia junto a %1: %2.</translation>
    </message>
    <message>
        <source>The history beside %1 does not belong to it and was not read.</source>
        <translation>La historia junto a %1 no le corresponde y no se leyó.</translation>
    </message>
    <message>
        <source>%1 The section starts empty; File &gt; Open reads another file.</source>
        <translation>%1 La sección empieza vacía; Archivo &gt; Abrir lee otro archivo.</translation>
    </message>
    <message>
        <source>%1 of layer %2</source>
        <translation>%1 de la capa %2</translation>
    </message>
    <message>
        <source>%1 at columns %2 and %3</source>
        <translation>%1 en las columnas %2 y %3</translation>
    </message>
    <message>
        <source>%1 at column %2</source>
        <translation>%1 en la columna %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 no es un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation>%1 %2 está fuera de rango</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1 vale %2, fuera de %3 a %4</translation>
    </message>
    <message>
        <source>%1 %2 is too large a number</source>
        <translation>%1 %2 es un número demasiado grande</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <translation>%1 %2 no es un número</translation>
    </message>
    <message>
        <source>the file holds no numbers</source>
        <translation>el archivo no contiene números</translation>
    </message>
    <message>
        <source>the file ends where the %1 should follow</source>
        <translation>el archivo termina donde debería seguir %1</translation>
    </message>
    <message>
        <source>the %1 is an empty field</source>
        <translation>%1 es un campo vacío</translation>
    </message>
    <message>
        <source>vent column</source>
        <translation>la columna del centro emisor</translation>
    </message>
    <message>
        <source>vent elevation</source>
        <translation>la altitud del centro emisor</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>el color</translation>
    </message>
    <message>
        <source>top</source>
        <translation>el techo</translation>
    </message>
    <message>
        <source>header</source>
        <translation>la cabecera</translation>
    </message>
    <message>
        <source>the header %1 gives %2 layers, outside 0 to %3</source>
        <translation>la cabecera %1 da %2 capas, fuera de 0 a %3</translation>
    </message>
    <message>
        <source>pyroclastic flow colour toggle</source>
        <translation>el alternador de color del flujo piroclástico</translation>
    </message>
    <message>
        <source>Strombolian colour toggle</source>
        <translation>el alternador de color estromboliano</translation>
    </message>
    <message>
        <source>basaltic lava colour toggle</source>
        <translation>el alternador de color de la lava basáltica</translation>
    </message>
    <message>
        <source>dome colour toggle</source>
        <translation>el alternador de color del domo</translation>
    </message>
    <message>
        <source>Plinian colour toggle</source>
        <translation>el alternador de color pliniano</translation>
    </message>
    <message>
        <source>The section has changed since it was last saved or opened. Save it first?</source>
        <translation>La sección ha cambiado desde la última vez que se guardó o se abrió. ¿Guardarla primero?</translation>
    </message>
    <message>
        <source>not a Tovan history of this version</source>
        <translation>no es una historia de Tovan de esta versión</translation>
    </message>
    <message>
        <source>no hash of the topographic file</source>
        <translation>falta la huella del archivo topográfico</translation>
    </message>
    <message>
        <source>not an event</source>
        <translation>no es un evento</translation>
    </message>
    <message>
        <source>a word that is not KEY=VALUE</source>
        <translation>una palabra que no es CLAVE=VALOR</translation>
    </message>
    <message>
        <source>a wrong value of %1</source>
        <translation>un valor erróneo de %1</translation>
    </message>
    <message>
        <source>events out of order</source>
        <translation>eventos desordenados</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>se corta antes de tiempo</translation>
    </message>
    <message>
        <source>Cannot read topographic file %1: %2.</source>
        <translation>No se puede leer el archivo topográfico %1: %2.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>su cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be larger than this computer allows</source>
        <translation>el archivo sería mayor de lo que permite este ordenador</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>that name is a link to %1, %2, not a file</source>
        <translation>ese nombre es un enlace a %1, %2, no a un archivo</translation>
    </message>
    <message>
        <source>that name belongs to %1, not a file</source>
        <translation>ese nombre pertenece a %1, no a un archivo</translation>
    </message>
    <message>
        <source>that name is a link that leads round in a circle</source>
        <translation>ese nombre es un enlace que da vueltas en círculo</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the folder %1 cannot be entered (%2)</source>
        <translation>no se puede entrar en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>that name is a link to %1, which is not there</source>
        <translation>ese nombre es un enlace a %1, que no existe</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo (%1)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo supera los %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>that name is a link to %1, in a folder that does not exist</source>
        <translation>ese nombre es un enlace a %1, en una carpeta que no existe</translation>
    </message>
    <message>
        <source>the file it links to, %1, is read-only</source>
        <translation>el archivo al que enlaza, %1, es de solo lectura</translation>
    </message>
    <message>
        <source>the file is read-only, so it may not be changed</source>
        <translation>el archivo es de solo lectura, así que no se puede cambiar</translation>
    </message>
    <message>
        <source>so an existing file of that name was kept as it was</source>
        <translation>así que un archivo existente con ese nombre se conservó tal como estaba</translation>
    </message>
    <message>
        <source>so no file was made</source>
        <translation>así que no se creó ningún archivo</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 (%2)</source>
        <translation>no se puede crear ningún archivo nuevo en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the file could not be written to its end (%1), %2</source>
        <translation>no se pudo escribir el archivo hasta el final (%1), %2</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1), %2</source>
        <translation>el archivo nuevo no pudo ocupar el lugar del antiguo (%1), %2</translation>
    </message>
    <message>
        <source>so the old file was kept as it was</source>
        <translation>así que el archivo antiguo se conservó tal como estaba</translation>
    </message>
    <message>
        <source>the picture could not be made (%1)</source>
        <translation>no se pudo crear la imagen (%1)</translation>
    </message>
</context>
</TS>
