<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Help</name>
    <message>
        <source>&quot;%1X Earth Gravity&quot;</source>
        <translation>&quot;Gravedad %1&amp;times; Tierra&quot;</translation>
    </message>
    <message>
        <source>&quot;Avalanche&quot;</source>
        <translation>&quot;Avalancha&quot;</translation>
    </message>
    <message>
        <source>&quot;Dome (Silicic) Lava Eruption&quot;</source>
        <translation>&quot;Erupción de lava en domo (silícea)&quot;</translation>
    </message>
    <message>
        <source>&quot;Earth Gravity&quot;</source>
        <translation>&quot;Gravedad terrestre&quot;</translation>
    </message>
    <message>
        <source>&quot;Hawaiian (Basaltic) Lava Eruption&quot;</source>
        <translation>&quot;Erupción de lava hawaiana (basáltica)&quot;</translation>
    </message>
    <message>
        <source>&quot;Left&quot; or &quot;Right&quot;</source>
        <translation>&quot;Izquierda&quot; o &quot;Derecha&quot;</translation>
    </message>
    <message>
        <source>&quot;Mafic Lava&quot;</source>
        <translation>&quot;Lava máfica&quot;</translation>
    </message>
    <message>
        <source>&quot;Mars Gravity&quot;</source>
        <translation>&quot;Gravedad de Marte&quot;</translation>
    </message>
    <message>
        <source>&quot;Mazama Type&quot; or &quot;Valles Type&quot;</source>
        <translation>&quot;Tipo Mazama&quot; o &quot;Tipo Valles&quot;</translation>
    </message>
    <message>
        <source>&quot;Moon Gravity&quot;</source>
        <translation>&quot;Gravedad lunar&quot;</translation>
    </message>
    <message>
        <source>&quot;Plinian (Pumice) Eruption&quot;, &quot;Subplinian Eruption&quot;, or &quot;Caldera Plinian Eruption (&quot; and the style &quot;)&quot;</source>
        <translation>&quot;Erupción pliniana (pumita)&quot;, &quot;Erupción subpliniana&quot; o &quot;Erupción pliniana con caldera (&quot; y el tipo &quot;)&quot;</translation>
    </message>
    <message>
        <source>&quot;Plinian Tephra&quot;</source>
        <translation>&quot;Tefra pliniana&quot;</translation>
    </message>
    <message>
        <source>&quot;Pyroclastic Flow/Surge Eruption&quot;, or &quot;Caldera Ignimbrite Eruption (&quot; and the style &quot;)&quot;</source>
        <translation>&quot;Erupción de flujo/oleada piroclástica&quot; o &quot;Erupción ignimbrítica con caldera (&quot; y el tipo &quot;)&quot;</translation>
    </message>
    <message>
        <source>&quot;Pyroclastic Surge/Flow&quot;</source>
        <translation>&quot;Oleada/flujo piroclástico&quot;</translation>
    </message>
    <message>
        <source>&quot;Sector Collapse Eruption&quot;</source>
        <translation>&quot;Erupción con colapso de sector&quot;</translation>
    </message>
    <message>
        <source>&quot;Sediments&quot;</source>
        <translation>&quot;Sedimentos&quot;</translation>
    </message>
    <message>
        <source>&quot;Silicic Lava&quot;</source>
        <translation>&quot;Lava silícea&quot;</translation>
    </message>
    <message>
        <source>&quot;Strombolian (Scoria) Eruption&quot;, or &quot;Diatreme Eruption&quot;</source>
        <translation>&quot;Erupción estromboliana (escoria)&quot; o &quot;Erupción de diatrema&quot;</translation>
    </message>
    <message>
        <source>&quot;Strombolian Tephra&quot;</source>
        <translation>&quot;Tefra de Estrómboli&quot;</translation>
    </message>
    <message>
        <source>&quot;Venus Gravity&quot;</source>
        <translation>&quot;Gravedad de Venus&quot;</translation>
    </message>
    <message>
        <source>%1 Earth</source>
        <translation>%1 veces la Tierra</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 m high and %2 km from the vent to its edge: %3&amp;deg; from the summit to the edge; the front of a single flow stands as steep as %4&amp;deg;</source>
        <translation>%1 m de altura y %2 km desde la boca hasta su borde: %3&amp;deg; desde la cumbre hasta el borde; el frente de una sola colada llega a %4&amp;deg;</translation>
    </message>
    <message>
        <source>%1 m high, %2 km from the vent to its foot; flanks of %3&amp;deg; on average, %4&amp;deg; at the steepest</source>
        <translation>%1 m de altura, %2 km desde la boca hasta su pie; laderas de %3&amp;deg; de media, %4&amp;deg; en el punto más empinado</translation>
    </message>
    <message>
        <source>%1 m high; flanks of %2&amp;deg; on average, %3&amp;deg; at the steepest</source>
        <translation>%1 m de altura; laderas de %2&amp;deg; de media, %3&amp;deg; en el punto más empinado</translation>
    </message>
    <message>
        <source>%1 makes a vertical fault and shows the Down Side list. A positive dip drops the right side, a negative dip the left side, and the fault plane leans: the edge of the block shifts by that many columns for every %2 m of throw. So %3 gives a fault plane at %4 degrees, %5 at about %6 degrees and %7 at about %8 degrees.</source>
        <translation>%1 da una falla vertical y muestra la lista Lado que baja. Un buzamiento positivo baja el lado derecho, uno negativo el izquierdo, y el plano de falla se inclina: el borde del bloque se desplaza tantas columnas como indica el buzamiento por cada %2 m de salto. Así, %3 da un plano de falla a %4 grados, %5 a unos %6 grados y %7 a unos %8 grados.</translation>
    </message>
    <message>
        <source>%1&amp;times;, %2&amp;times;, %3&amp;times; or %4&amp;times;: heights above the datum are drawn stretched, so that thin layers show. The readout, the measures and the elevation scale stay true. The choice is remembered from one start to the next; %5&amp;times; at first.</source>
        <translation>%1&amp;times;, %2&amp;times;, %3&amp;times; o %4&amp;times;: las alturas sobre el nivel de referencia se dibujan estiradas, para que se vean las capas finas. La lectura, las medidas y la escala de altitud siguen siendo reales. La elección se recuerda de un inicio al siguiente; al principio, %5&amp;times;.</translation>
    </message>
    <message>
        <source>(not in the legend)</source>
        <translation>(no figura en la leyenda)</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Auto&quot;&gt;The automatic mode&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Auto&quot;&gt;El modo automático&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Contents&quot;&gt;Volver al índice&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Exercises&quot;&gt;Reading the rocks&lt;/a&gt;: exercises for students, and &lt;a href=&quot;#Teachers&quot;&gt;setting an exercise&lt;/a&gt; for teachers</source>
        <translation>&lt;a href=&quot;#Exercises&quot;&gt;Leer las rocas&lt;/a&gt;: ejercicios para los alumnos, y &lt;a href=&quot;#Teachers&quot;&gt;preparar un ejercicio&lt;/a&gt; para los docentes</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Files&quot;&gt;Files&lt;/a&gt;, &lt;a href=&quot;#Pictures&quot;&gt;pictures&lt;/a&gt; and &lt;a href=&quot;#Printing&quot;&gt;printing&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Files&quot;&gt;Archivos&lt;/a&gt;, &lt;a href=&quot;#Pictures&quot;&gt;imágenes&lt;/a&gt; e &lt;a href=&quot;#Printing&quot;&gt;impresión&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#History&quot;&gt;The section&apos;s history and the time view&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#History&quot;&gt;La historia de la sección y la vista temporal&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Lesson&quot;&gt;A first lesson, step by step&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Lesson&quot;&gt;Una primera clase, paso a paso&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Measures&quot;&gt;Measuring the section&lt;/a&gt;, and &lt;a href=&quot;howreal.html#HowReal&quot;&gt;how real is it?&lt;/a&gt;: the program beside real volcanoes</source>
        <translation>&lt;a href=&quot;#Measures&quot;&gt;Medir la sección&lt;/a&gt;, y &lt;a href=&quot;howreal.html#HowReal&quot;&gt;¿hasta qué punto es realista?&lt;/a&gt;: el programa comparado con volcanes reales</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Options&quot;&gt;The Options menu&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Options&quot;&gt;El menú Opciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Parameters&quot;&gt;The parameter panels&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Parameters&quot;&gt;Los paneles de parámetros&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Reading&quot;&gt;Reading the section&lt;/a&gt;: what lies under the pointer, a drill core, the elevation scale and the layer boundaries</source>
        <translation>&lt;a href=&quot;#Reading&quot;&gt;Leer la sección&lt;/a&gt;: qué hay bajo el puntero, un testigo de perforación, la escala de altitud y los límites de capas</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Running&quot;&gt;Running an eruption: choose, set, OK, Erupt, Halt&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Running&quot;&gt;Ejecutar una erupción: elegir, ajustar, Aceptar, Erupción, Detener&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Section&quot;&gt;What the section shows&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Section&quot;&gt;Qué muestra la sección&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Starting&quot;&gt;Starting and leaving the program&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Starting&quot;&gt;Iniciar y cerrar el programa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Undo&quot;&gt;Undo and Redo&lt;/a&gt;, and &lt;a href=&quot;#Keyboard&quot;&gt;working with the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Undo&quot;&gt;Deshacer y Rehacer&lt;/a&gt;, y &lt;a href=&quot;#Keyboard&quot;&gt;trabajar con el teclado&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;tovan.html#Contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;tovan.html#Contents&quot;&gt;Volver al índice&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Animation&quot;&gt;&lt;/a&gt;Recording an animation</source>
        <translation>&lt;a name=&quot;Animation&quot;&gt;&lt;/a&gt;Grabar una animación</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Auto&quot;&gt;&lt;/a&gt;The automatic mode</source>
        <translation>&lt;a name=&quot;Auto&quot;&gt;&lt;/a&gt;El modo automático</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Calderas&quot;&gt;&lt;/a&gt;Calderas</source>
        <translation>&lt;a name=&quot;Calderas&quot;&gt;&lt;/a&gt;Calderas</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Collapse&quot;&gt;&lt;/a&gt;Sector collapse and debris avalanches</source>
        <translation>&lt;a name=&quot;Collapse&quot;&gt;&lt;/a&gt;Colapso de sector y avalanchas de escombros</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Contents&quot;&gt;&lt;/a&gt;Tovan: a volcano in cross-section</source>
        <translation>&lt;a name=&quot;Contents&quot;&gt;&lt;/a&gt;Tovan: un volcán en sección transversal</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Diatreme&quot;&gt;&lt;/a&gt;Diatremes and maars</source>
        <translation>&lt;a name=&quot;Diatreme&quot;&gt;&lt;/a&gt;Diatremas y maares</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Dome&quot;&gt;&lt;/a&gt;Silicic lava domes</source>
        <translation>&lt;a name=&quot;Dome&quot;&gt;&lt;/a&gt;Domos de lava silícea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Erosion&quot;&gt;&lt;/a&gt;Erosion</source>
        <translation>&lt;a name=&quot;Erosion&quot;&gt;&lt;/a&gt;Erosión</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;EruptionPanel&quot;&gt;&lt;/a&gt;The eruption panel</source>
        <translation>&lt;a name=&quot;EruptionPanel&quot;&gt;&lt;/a&gt;El panel de erupción</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Exercises&quot;&gt;&lt;/a&gt;Reading the rocks</source>
        <translation>&lt;a name=&quot;Exercises&quot;&gt;&lt;/a&gt;Leer las rocas</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Faulting&quot;&gt;&lt;/a&gt;Faulting</source>
        <translation>&lt;a name=&quot;Faulting&quot;&gt;&lt;/a&gt;Fallamiento</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;Files&quot;&gt;&lt;/a&gt;Archivos</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Flows&quot;&gt;&lt;/a&gt;Pyroclastic flows and surges (Pyroclastic Flow/Surge)</source>
        <translation>&lt;a name=&quot;Flows&quot;&gt;&lt;/a&gt;Flujos y oleadas piroclásticos (Flujo/oleada piroclástica)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Heim&quot;&gt;&lt;/a&gt;The Heim coefficient</source>
        <translation>&lt;a name=&quot;Heim&quot;&gt;&lt;/a&gt;El coeficiente de Heim</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;History&quot;&gt;&lt;/a&gt;The section&apos;s history and the time view</source>
        <translation>&lt;a name=&quot;History&quot;&gt;&lt;/a&gt;La historia de la sección y la vista temporal</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;HowReal&quot;&gt;&lt;/a&gt;How real is it?</source>
        <translation>&lt;a name=&quot;HowReal&quot;&gt;&lt;/a&gt;¿Hasta qué punto es real?</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Keyboard&quot;&gt;&lt;/a&gt;Working with the keyboard</source>
        <translation>&lt;a name=&quot;Keyboard&quot;&gt;&lt;/a&gt;Trabajar con el teclado</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Lava&quot;&gt;&lt;/a&gt;Basaltic lava (Hawaiian eruptions)</source>
        <translation>&lt;a name=&quot;Lava&quot;&gt;&lt;/a&gt;Lava basáltica (erupciones hawaianas)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Lesson&quot;&gt;&lt;/a&gt;A first lesson, step by step</source>
        <translation>&lt;a name=&quot;Lesson&quot;&gt;&lt;/a&gt;Una primera clase, paso a paso</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Measures&quot;&gt;&lt;/a&gt;Measuring the section</source>
        <translation>&lt;a name=&quot;Measures&quot;&gt;&lt;/a&gt;Medir la sección</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Options&quot;&gt;&lt;/a&gt;The Options menu</source>
        <translation>&lt;a name=&quot;Options&quot;&gt;&lt;/a&gt;El menú Opciones</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Parameters&quot;&gt;&lt;/a&gt;The parameter panels</source>
        <translation>&lt;a name=&quot;Parameters&quot;&gt;&lt;/a&gt;Los paneles de parámetros</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Pictures&quot;&gt;&lt;/a&gt;Pictures</source>
        <translation>&lt;a name=&quot;Pictures&quot;&gt;&lt;/a&gt;Imágenes</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Plinian&quot;&gt;&lt;/a&gt;Plinian eruptions and fall deposits</source>
        <translation>&lt;a name=&quot;Plinian&quot;&gt;&lt;/a&gt;Erupciones plinianas y depósitos de caída</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Printing&quot;&gt;&lt;/a&gt;Printing</source>
        <translation>&lt;a name=&quot;Printing&quot;&gt;&lt;/a&gt;Imprimir</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Reading&quot;&gt;&lt;/a&gt;Reading the section</source>
        <translation>&lt;a name=&quot;Reading&quot;&gt;&lt;/a&gt;Leer la sección</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Running&quot;&gt;&lt;/a&gt;Running an eruption</source>
        <translation>&lt;a name=&quot;Running&quot;&gt;&lt;/a&gt;Ejecutar una erupción</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Section&quot;&gt;&lt;/a&gt;What the section shows</source>
        <translation>&lt;a name=&quot;Section&quot;&gt;&lt;/a&gt;Qué muestra la sección</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Starting&quot;&gt;&lt;/a&gt;Starting and leaving the program</source>
        <translation>&lt;a name=&quot;Starting&quot;&gt;&lt;/a&gt;Iniciar y cerrar el programa</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Strombolian&quot;&gt;&lt;/a&gt;Strombolian eruptions and scoria cones</source>
        <translation>&lt;a name=&quot;Strombolian&quot;&gt;&lt;/a&gt;Erupciones estrombolianas y conos de escoria</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Teachers&quot;&gt;&lt;/a&gt;Setting an exercise (for teachers)</source>
        <translation>&lt;a name=&quot;Teachers&quot;&gt;&lt;/a&gt;Plantear un ejercicio (para docentes)</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;TectonicPanel&quot;&gt;&lt;/a&gt;The tectonic panel</source>
        <translation>&lt;a name=&quot;TectonicPanel&quot;&gt;&lt;/a&gt;El panel tectónico</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Undo&quot;&gt;&lt;/a&gt;Undo and Redo</source>
        <translation>&lt;a name=&quot;Undo&quot;&gt;&lt;/a&gt;Deshacer y Rehacer</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Zoom&quot;&gt;&lt;/a&gt;Large text for a projector</source>
        <translation>&lt;a name=&quot;Zoom&quot;&gt;&lt;/a&gt;Texto grande para un proyector</translation>
    </message>
    <message>
        <source>&lt;b&gt;A drill core anywhere.&lt;/b&gt; Click the section, and a window &quot;Drill Core at %1 km&quot; shows the column clicked as a borehole would: on the left a strip log drawn to scale, each layer a band in its colour from the surface down to the basement, with heights in metres beside it; on the right a table of each layer&apos;s number, kind, top (m) and thickness (m). Layers with no thickness in that column are left out. Heights and thicknesses are given to a tenth of a metre, so a film thinner than %2 cm, which the picture still draws a pixel high, shows as %3; the thicknesses add up to the height of the surface. Select a row to mark its band in the strip; where two bands of one colour meet, a thin black line parts them. &lt;span class=&quot;ui&quot;&gt;Copy&lt;/span&gt; (or Ctrl+C) puts the table on the clipboard as CSV, a header line &quot;Layer,Kind,Top (m),Thickness (m)&quot; and one line a row, ready for a spreadsheet. The basement&apos;s row gives only its top: the model does not know how deep it goes.</source>
        <translation>&lt;b&gt;Un testigo de perforación en cualquier punto.&lt;/b&gt; Haga clic en la sección y una ventana &quot;Testigo de sondeo en %1 km&quot; mostrará la columna pulsada como la mostraría un sondeo: a la izquierda, una columna estratigráfica dibujada a escala, cada capa como una banda de su color desde la superficie hasta el basamento, con las alturas en metros al lado; a la derecha, una tabla con el número de cada capa, su tipo, su techo (m) y su espesor (m). Las capas sin espesor en esa columna se omiten. Las alturas y los espesores se dan con una precisión de una décima de metro, de modo que una película de menos de %2 cm, que la imagen sigue dibujando con un píxel de alto, aparece como %3; los espesores suman la altura de la superficie. Seleccione una fila para marcar su banda en la columna; donde se tocan dos bandas de un mismo color, una fina línea negra las separa. &lt;span class=&quot;ui&quot;&gt;Copiar&lt;/span&gt; (o Ctrl+C) pone la tabla en el portapapeles en formato CSV, con una línea de encabezado &quot;Layer,Kind,Top (m),Thickness (m)&quot; y una línea por fila, lista para una hoja de cálculo. La fila del basamento solo da su techo: el modelo no sabe hasta qué profundidad llega.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A fall deposit.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Plinian&lt;/span&gt;, location %1, strength %2, wind %3, OK, Erupt. Halt after a few bursts. The new layer drapes the cone and the shield and thins away from the vent, faster upwind than downwind.</source>
        <translation>&lt;b&gt;Un depósito de caída.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Pliniana&lt;/span&gt;, posición %1, intensidad %2, viento %3, Aceptar, Erupción. Pulse Detener al cabo de unos pocos pulsos. La nueva capa recubre el cono y el escudo y se adelgaza al alejarse de la boca, más deprisa contra el viento que a favor del viento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A landslide.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Sector Collapse&lt;/span&gt;, scarp top at the summit of the cone (about %1), scarp base on its right flank (about %2), Heim coefficient %3, OK, Collapse.</source>
        <translation>&lt;b&gt;Un deslizamiento.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Colapso de sector&lt;/span&gt;, cima del escarpe en la cumbre del cono (unos %1), base del escarpe en su ladera derecha (unos %2), coeficiente de Heim %3, Aceptar, Colapso.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A new flow.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Basaltic Lava&lt;/span&gt;, location %1, OK, Erupt. Halt after %2 to %3 bursts. Watch the flow run down the slope of the old volcano and spread over the flat ground beyond its foot. Then &lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Undo&lt;/span&gt;, try location %4, and compare.</source>
        <translation>&lt;b&gt;Una nueva colada.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Lava basáltica&lt;/span&gt;, posición %1, Aceptar, Erupción. Pulse Detener al cabo de %2 a %3 pulsos. Observe cómo la colada baja por la ladera del volcán antiguo y se extiende por el terreno llano más allá de su pie. Después &lt;span class=&quot;ui&quot;&gt;Edición &amp;gt; Deshacer&lt;/span&gt;, pruebe la posición %4 y compare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A scoria cone.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Strombolian&lt;/span&gt;, location %1, strength %2, wind %3, OK, Erupt. Halt after about %4 bursts. Compare the steep flanks of the cone with the shield beneath it. Try again with a wind of %5 and see the cone lean.</source>
        <translation>&lt;b&gt;Un cono de escoria.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Estromboliana&lt;/span&gt;, posición %1, intensidad %2, viento %3, Aceptar, Erupción. Pulse Detener al cabo de unos %4 pulsos. Compare las laderas empinadas del cono con el escudo que tiene debajo. Pruebe de nuevo con un viento de %5 y vea cómo se inclina el cono.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A volcano to start from.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open Sample&lt;/span&gt;. Find a lava shield, a dome, a scoria cone, a Plinian fall, a pyroclastic sheet, the yellow sediments, the magenta neck of the diatreme at %1 km and the white avalanche near %2 km. Which of them is youngest? The red marks in the basement show the vents.</source>
        <translation>&lt;b&gt;Un volcán de partida.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Abrir muestra&lt;/span&gt;. Busque un escudo de lava, un domo, un cono de escoria, una caída pliniana, un manto piroclástico, los sedimentos amarillos, el cuello magenta de la diatrema a %1 km y la avalancha blanca cerca de %2 km. ¿Cuál de ellos es el más reciente? Las marcas rojas del basamento muestran las bocas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animation.&lt;/b&gt; Flying particles, eruption columns, ash clouds and avalanche dust are drawn over the section while they move, and leave trails. The layers themselves are always drawn from the model, so Options &amp;gt; Screen Refresh (or the end of the eruption) clears the trails and shows exactly what was deposited.</source>
        <translation>&lt;b&gt;Animación.&lt;/b&gt; Las partículas en vuelo, las columnas eruptivas, las nubes de ceniza y el polvo de las avalanchas se dibujan sobre la sección mientras se mueven y dejan estelas. Las capas, en cambio, se dibujan siempre a partir del modelo, de modo que Opciones &amp;gt; Refresco de pantalla (o el final de la erupción) borra las estelas y muestra exactamente lo que se ha depositado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caldera Style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tipo de caldera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caldera&lt;/b&gt;</source>
        <translation>&lt;b&gt;Caldera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose.&lt;/b&gt; Pick an eruption kind from the &lt;span class=&quot;ui&quot;&gt;Parameters&lt;/span&gt; menu. Its panel opens below the section in place of the legend, and the message line asks for its parameters, for example &quot;Choose Strombolian Parameters&quot;.</source>
        <translation>&lt;b&gt;Elegir.&lt;/b&gt; Elija un tipo de erupción en el menú &lt;span class=&quot;ui&quot;&gt;Parámetros&lt;/span&gt;. Su panel se abre bajo la sección en lugar de la leyenda, y la línea de mensajes pide sus parámetros, por ejemplo &quot;Elija los parámetros de la erupción estromboliana&quot;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; hides the panel and shows the legend.</source>
        <translation>&lt;b&gt;Cerrar&lt;/b&gt; oculta el panel y muestra la leyenda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; hides the panel and shows the legend. What OK confirmed stays in force.</source>
        <translation>&lt;b&gt;Cerrar&lt;/b&gt; oculta el panel y muestra la leyenda. Lo que Aceptar confirmó sigue vigente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Datum and basement.&lt;/b&gt; The dark blue strip at the bottom is the basement, the old crust on which the volcanoes are built. Its top edge is the datum, height %1. Everything above it is laid down by the eruptions. Faults never push a layer below the datum.</source>
        <translation>&lt;b&gt;Nivel de referencia y basamento.&lt;/b&gt; La franja azul oscuro de la parte inferior es el basamento, la corteza antigua sobre la que se construyen los volcanes. Su borde superior es el nivel de referencia, de altura %1. Todo lo que hay por encima lo depositan las erupciones. Las fallas nunca empujan una capa por debajo del nivel de referencia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Diatreme&lt;/b&gt;</source>
        <translation>&lt;b&gt;Diatrema&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dip (-%1 to %2)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Buzam. (-%1 a %2)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Directed Blast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Explosión lateral&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Directed blast.&lt;/b&gt; On %1 May %2 the north flank of Mount St Helens slid away and suddenly released the pressure on the magma inside. The explosion went sideways, and a blast of hot ash and rock flattened the forest over about %3 square kilometres north of the volcano. With &lt;span class=&quot;ui&quot;&gt;Directed Blast&lt;/span&gt; checked, Tovan throws the flows to one side, away from the highest ground within %4 km of the vent; the other side gets only a short spill, and the ash cloud does not drift.</source>
        <translation>&lt;b&gt;Explosión lateral.&lt;/b&gt; El %1 de mayo de %2, el flanco norte del Mount St Helens se deslizó y liberó de repente la presión sobre el magma de su interior. La explosión salió de lado, y una ráfaga de ceniza y roca calientes derribó el bosque en unos %3 kilómetros cuadrados al norte del volcán. Con &lt;span class=&quot;ui&quot;&gt;Explosión lateral&lt;/span&gt; marcada, Tovan lanza los flujos hacia un lado, en sentido contrario al terreno más alto situado a menos de %4 km del centro de emisión; el otro lado solo recibe un breve derrame, y la nube de ceniza no deriva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Down Side&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lado que baja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Elevation Scale and Layer Boundaries.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Elevation Scale&lt;/span&gt; draws a metre scale up the left edge of the section, a tick every %1 m and a label every %2 m. &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Layer Boundaries&lt;/span&gt; draws a black line one pixel wide where two layers meet: along the top of a layer that another covers, and up the side of an older layer beside a younger one, so that two flows of the same colour can be told apart. A layer too thin to keep a pixel of its own beside the line gets none, so that the line never hides a layer; the surface needs none, as the sky marks it. Both are off at first, so that the picture is the section alone; Tovan remembers them from one start to the next. File &amp;gt; Export Picture draws them too (black on white paper), and so does printing.</source>
        <translation>&lt;b&gt;Escala de altitud y Límites de capas.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Opciones &amp;gt; Escala de altitud&lt;/span&gt; dibuja una escala en metros a lo largo del borde izquierdo de la sección, con una marca cada %1 m y un rótulo cada %2 m. &lt;span class=&quot;ui&quot;&gt;Opciones &amp;gt; Límites de capas&lt;/span&gt; dibuja una línea negra de un píxel de ancho donde se tocan dos capas: a lo largo del techo de una capa cubierta por otra, y por el lado de una capa más antigua junto a otra más reciente, de modo que se puedan distinguir dos coladas del mismo color. Una capa demasiado delgada para conservar un píxel propio junto a la línea no recibe ninguna, para que la línea nunca oculte una capa; la superficie no la necesita, porque ya la marca el cielo. Ambas opciones están desactivadas al principio, para que la imagen sea solo la sección; Tovan las recuerda de un inicio al siguiente. Archivo &amp;gt; Exportar imagen también las dibuja (en negro sobre papel blanco), y lo mismo hace la impresión.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Erupt.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;Erupt&lt;/span&gt; (or Enter). The menus and the panel grey out. The dike rises to the surface, then the eruption runs burst after burst, each burst adding to the new layer.</source>
        <translation>&lt;b&gt;Erupción.&lt;/b&gt; Pulse &lt;span class=&quot;ui&quot;&gt;Erupción&lt;/span&gt; (o Intro). Los menús y el panel se desactivan. El dique sube hasta la superficie y luego la erupción avanza pulso a pulso; cada pulso se suma a la nueva capa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eruption kinds&lt;/b&gt;: which of the five kinds the automatic cycle uses may occur (all of them at first). Where the cycle&apos;s table would choose a kind left out, it draws again.</source>
        <translation>&lt;b&gt;Tipos de erupción&lt;/b&gt;: cuáles de los cinco tipos que usa el ciclo automático pueden aparecer (al principio, todos). Cuando la tabla del ciclo elegiría un tipo excluido, vuelve a sortear.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Normal&lt;/b&gt; and &lt;b&gt;Slow&lt;/b&gt; set how much simulated time passes between two drawn positions of a particle: %1 times, %2 time or %3 times the normal step. Fast draws fewer, coarser steps and finishes sooner; Slow shows the flight in fine detail. Each step is shown for one frame of the screen, about a sixtieth of a second: at Normal speed a Strombolian burst takes under a second and a Plinian burst a few seconds, at Slow about three times as long and at Fast a third. Fast also cuts to a third the short pauses with which the dike, the lava flows and the erosion cycles are drawn, and turns sound off. Normal and Slow draw lava at the same pace. The bottom bar shows &quot;Fast Speed&quot;, &quot;Normal Speed&quot; or &quot;Slow Speed&quot;.</source>
        <translation>&lt;b&gt;Rápida&lt;/b&gt;, &lt;b&gt;Normal&lt;/b&gt; y &lt;b&gt;Lenta&lt;/b&gt; fijan cuánto tiempo simulado pasa entre dos posiciones dibujadas de una partícula: %1 veces, %2 vez o %3 veces el paso normal. Rápida dibuja menos pasos, más bastos, y termina antes; Lenta muestra el vuelo con todo detalle. Cada paso se muestra durante un fotograma de la pantalla, alrededor de una sexagésima de segundo: a velocidad Normal un pulso estromboliano dura menos de un segundo y uno pliniano unos pocos segundos, a Lenta unas tres veces más y a Rápida un tercio. Rápida también reduce a un tercio las breves pausas con que se dibujan el dique, las coladas de lava y los ciclos de erosión, y desactiva el sonido. Normal y Lenta dibujan la lava al mismo ritmo. La barra inferior muestra &quot;Velocidad rápida&quot;, &quot;Velocidad normal&quot; o &quot;Velocidad lenta&quot;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faults and erosion&lt;/b&gt;: whether faulting and erosion intervals may occur.</source>
        <translation>&lt;b&gt;Fallas y erosión&lt;/b&gt;: si pueden aparecer intervalos de fallamiento y de erosión.</translation>
    </message>
    <message>
        <source>&lt;b&gt;From the keyboard.&lt;/b&gt; Tab to the section: a dotted line marks the column chosen, at first the vent&apos;s. Left and Right move it by one column (%1 m), with Shift by one kilometre; Home and End go to the edges. The box beside it tells what lies at the column&apos;s surface. Space drills the chosen column. Enter still presses the default button, as anywhere in the window.</source>
        <translation>&lt;b&gt;Con el teclado.&lt;/b&gt; Pase con Tab a la sección: una línea de puntos marca la columna elegida, al principio la del centro de emisión. Las flechas Izquierda y Derecha la desplazan una columna (%1 m), y con Mayús un kilómetro; Inicio y Fin van a los bordes. El recuadro de al lado indica qué hay en la superficie de la columna. Espacio perfora la columna elegida. Intro sigue pulsando el botón predeterminado, como en cualquier parte de la ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halt.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;Halt&lt;/span&gt; when the volcano has grown enough. The eruption stops at the next safe point: a lava flow at its next step, an explosive eruption when the particles of the burst in flight have landed, a landslide after its current sweep. The section is redrawn and the dike cools, row by row; under a tall volcano that takes a while, and the message line says so: press Halt (or Escape) again to have the rest of the dike drawn at once. Then the message line reads &quot;Select Parameters or Continue with&quot; followed by the kind, for example &quot;Strombolian Eruption&quot;.</source>
        <translation>&lt;b&gt;Detener.&lt;/b&gt; Pulse &lt;span class=&quot;ui&quot;&gt;Detener&lt;/span&gt; cuando el volcán haya crecido lo suficiente. La erupción se detiene en el siguiente punto seguro: una colada de lava en su siguiente paso, una erupción explosiva cuando han caído las partículas del pulso en vuelo, un deslizamiento después de su barrido actual. La sección se redibuja y el dique se enfría, fila a fila; bajo un volcán alto eso lleva un rato, y la línea de mensajes lo indica: pulse Detener (o Esc) otra vez para que el resto del dique se dibuje de una vez. Después la línea de mensajes dice &quot;Elija los parámetros o continúe:&quot; seguido del tipo, por ejemplo &quot;Erupción estromboliana&quot;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Heim Coef.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Coef. Heim&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep it.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; under a name of your own, and &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Export Picture&lt;/span&gt; on white for a worksheet.</source>
        <translation>&lt;b&gt;Guárdelo.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Guardar&lt;/span&gt; con un nombre propio, y &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Exportar imagen&lt;/span&gt; sobre blanco para una ficha de trabajo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Layers and colours.&lt;/b&gt; Each eruption, landslide or spell of erosion adds one layer, drawn in the colour of its kind. Two eruptions of the same kind in a row get different colours, so that stacked flows can be told apart. The section holds at most %1 layers. The legend below the section (Options &amp;gt; Show Legend) names the colours; its captions read as shown here:</source>
        <translation>&lt;b&gt;Capas y colores.&lt;/b&gt; Cada erupción, deslizamiento o periodo de erosión añade una capa, dibujada con el color de su tipo. Dos erupciones seguidas del mismo tipo reciben colores distintos, para que se puedan distinguir las coladas apiladas. La sección admite como máximo %1 capas. La leyenda bajo la sección (Opciones &amp;gt; Mostrar leyenda) da nombre a los colores; sus rótulos son los siguientes:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Level&lt;/b&gt;: &lt;i&gt;Section&lt;/i&gt; shows the whole final section; &lt;i&gt;Boreholes&lt;/i&gt; covers it, and the student drills at most the number of cores you choose (%1 to %2).</source>
        <translation>&lt;b&gt;Nivel&lt;/b&gt;: &lt;i&gt;Sección&lt;/i&gt; muestra toda la sección final; &lt;i&gt;Sondeos&lt;/i&gt; la tapa, y el estudiante perfora como máximo el número de testigos que se elija (de %1 a %2).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Location (km)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Posición (km)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Magnitude&lt;/b&gt;</source>
        <translation>&lt;b&gt;Salto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mazama type.&lt;/b&gt; About %1,%2 years ago Mount Mazama, a large composite volcano in Oregon, erupted some %3 cubic kilometres of magma as Plinian fall and pyroclastic flows. Its summit collapsed into a basin about %4 by %5 km, which now holds Crater Lake, %6 m deep, the deepest lake in the United States. A Mazama-type caldera is the collapse of a cone: narrow and steep-walled.</source>
        <translation>&lt;b&gt;Tipo Mazama.&lt;/b&gt; Hace unos %1%2 años, el monte Mazama, un gran volcán compuesto de Oregón, expulsó unos %3 kilómetros cúbicos de magma en forma de caída pliniana y flujos piroclásticos. Su cima se hundió en una depresión de unos %4 por %5 km, que hoy alberga el Crater Lake, de %6 m de profundidad, el lago más profundo de los Estados Unidos. Una caldera de tipo Mazama es el colapso de un cono: estrecha y de paredes empinadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK.&lt;/b&gt; Press &lt;span class=&quot;ui&quot;&gt;OK&lt;/span&gt;. It checks the values, limits them to their ranges and writes the limited values back into the boxes, names the eruption in the message line and enables Erupt. A location outside the section is refused with a message; correct it and press OK again.</source>
        <translation>&lt;b&gt;Aceptar.&lt;/b&gt; Pulse &lt;span class=&quot;ui&quot;&gt;Aceptar&lt;/span&gt;. El programa comprueba los valores, los limita a sus intervalos, escribe de nuevo en las casillas los valores limitados, da nombre a la erupción en la línea de mensajes y activa Erupción. Una posición fuera de la sección se rechaza con un mensaje; corríjala y pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;OK&lt;/b&gt; checks the locations and the particle count, limits the strength, the Heim coefficient and the particle count, writes the limited values back into their boxes, checks the caldera style, names the eruption in the message line and enables Erupt:</source>
        <translation>&lt;b&gt;Aceptar&lt;/b&gt; comprueba las posiciones y el número de partículas, limita la intensidad, el coeficiente de Heim y el número de partículas, vuelve a escribir los valores limitados en sus casillas, comprueba el tipo de caldera, nombra la erupción en la línea de mensajes y activa el botón Erupción:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Particles&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partículas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Patterns.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Options &amp;gt; Patterns&lt;/span&gt; draws every deposit with a texture of its own as well as its colour, so that the kinds can be told apart by a reader who does not see the colours apart, and on a greyscale photocopy: dots for fall tephra (small and close for Plinian pumice, larger and further apart for Strombolian scoria), short level dashes for mafic lava and short upright ones for silicic lava, long streaks for pyroclastic flows and surges, outlined blocks for the avalanche, fine level lines for sediments and small crosses for diatreme fill. The ink is black on a light colour and white on a dark one. The textures are fixed to the section, not to a layer, so they stay in place when a layer is laid over them, and they are only drawn: the section that is saved is the same with or without them. The legend&apos;s swatches show them too, and so do File &amp;gt; Export Picture and printing. While an eruption runs, its deposit grows in its colour; the texture comes with the next redraw of the section, at the end of the run at the latest. Patterns are off at first, so that the picture is the section alone; Tovan remembers the choice from one start to the next.</source>
        <translation>&lt;b&gt;Tramas.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Opciones &amp;gt; Tramas&lt;/span&gt; dibuja cada depósito con una textura propia además de su color, para que los tipos se puedan distinguir aunque el lector no diferencie los colores, y también en una fotocopia en escala de grises: puntos para la tefra de caída (pequeños y juntos para la pumita pliniana, más grandes y separados para la escoria estromboliana), guiones cortos horizontales para la lava máfica y cortos verticales para la lava silícea, trazos largos para los flujos y oleadas piroclásticos, bloques contorneados para la avalancha, finas líneas horizontales para los sedimentos y pequeñas cruces para el relleno de diatrema. La tinta es negra sobre un color claro y blanca sobre uno oscuro. Las texturas están fijadas a la sección, no a una capa, de modo que permanecen en su sitio cuando se deposita una capa encima, y solo se dibujan: la sección que se guarda es la misma con ellas o sin ellas. Las muestras de la leyenda también las muestran, y lo mismo hacen Archivo &amp;gt; Exportar imagen y la impresión. Mientras se ejecuta una erupción, su depósito crece con su color; la textura aparece con el siguiente redibujado de la sección, como muy tarde al final de la ejecución. Las tramas están desactivadas al principio, para que la imagen sea solo la sección; Tovan recuerda la elección de un inicio al siguiente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pyroclastic flows.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Pyroclastic Flow/Surge&lt;/span&gt;, location %1, Heim coefficient %2, OK, Erupt, Halt. Then the same with %3. The flows run farther and pond in the low ground, unlike the fall deposit.</source>
        <translation>&lt;b&gt;Flujos piroclásticos.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Flujo/oleada piroclástica&lt;/span&gt;, posición %1, coeficiente de Heim %2, Aceptar, Erupción, Detener. Después lo mismo con %3. Los flujos llegan más lejos y se acumulan en las zonas bajas, a diferencia del depósito de caída.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scale.&lt;/b&gt; The black picture is a vertical slice through the ground. The white scale bar along the bottom is marked in kilometres from %1 at the left edge to %2 km at the right edge, with a tick every kilometre and a long tick every %3 km. The section is made of %4 columns, each %5 m wide, so there are %6 columns to the kilometre. Heights are counted in steps of %7 m as well. Because both directions use the same unit, the picture is close to true scale: a slope that looks like %8 degrees on the screen is roughly %9 degrees in the model. Resizing the window stretches the picture to fill it.</source>
        <translation>&lt;b&gt;Escala.&lt;/b&gt; La imagen negra es un corte vertical del terreno. La barra de escala blanca de la parte inferior está graduada en kilómetros, desde %1 en el borde izquierdo hasta %2 km en el borde derecho, con una marca cada kilómetro y una marca larga cada %3 km. La sección consta de %4 columnas de %5 m de ancho cada una, de modo que hay %6 columnas por kilómetro. Las alturas también se cuentan en pasos de %7 m. Como ambas direcciones usan la misma unidad, la imagen está casi a escala real: una pendiente que en pantalla parece de %8 grados es de unos %9 grados en el modelo. Al cambiar el tamaño de la ventana, la imagen se estira hasta llenarla.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scarp Base&lt;/b&gt;</source>
        <translation>&lt;b&gt;Base escarpe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Scarp Top&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cima escarpe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seed&lt;/b&gt;: a fresh one is offered; give the whole class the same seed and settings and every student gets the same section, on any machine.</source>
        <translation>&lt;b&gt;Semilla&lt;/b&gt;: se ofrece una nueva; dé a toda la clase la misma semilla y los mismos ajustes, y cada estudiante obtendrá la misma sección, en cualquier máquina.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set.&lt;/b&gt; Type the vent location and the other values into the panel (see &lt;a href=&quot;#Parameters&quot;&gt;the parameter panels&lt;/a&gt;). Each edit greys out the Erupt button, so an eruption never starts from values that were not checked.</source>
        <translation>&lt;b&gt;Ajustar.&lt;/b&gt; Escriba la posición del centro de emisión y los demás valores en el panel (véase &lt;a href=&quot;#Parameters&quot;&gt;los paneles de parámetros&lt;/a&gt;). Cada modificación desactiva el botón Erupción, de modo que una erupción nunca empieza con valores que no se han comprobado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status bars.&lt;/b&gt; The bar above the section has two parts. On the left, the message line says what to do next (&quot;Select Erupt Parameters&quot;), which eruption is set up (&quot;Strombolian (Scoria) Eruption&quot;) or which file is being read or saved. On the right, the activity panel shows &quot;Dormant&quot; when nothing runs, &quot;Dike Intruding&quot; and &quot;Dike Cooling&quot; while the dike moves, the layer and burst count during an eruption (&quot;Phase: %1&amp;nbsp;&amp;nbsp;&amp;nbsp;Burst: %2&quot;), and &quot;(Halted)&quot; after you press Halt. The bar below the section shows the date, the time, the name of the file last read (&quot;No File Loaded&quot; at first), the mode (&quot;Manual Erupt&quot; or &quot;Auto Erupt&quot;), the speed and the gravity.</source>
        <translation>&lt;b&gt;Barras de estado.&lt;/b&gt; La barra situada sobre la sección tiene dos partes. A la izquierda, la línea de mensajes indica qué hacer a continuación (&quot;Elija los parámetros de la erupción&quot;), qué erupción está preparada (&quot;Erupción estromboliana (escoria)&quot;) o qué archivo se está leyendo o guardando. A la derecha, el panel de actividad muestra &quot;Inactivo&quot; cuando no hay nada en marcha, &quot;Intrusión del dique&quot; y &quot;Enfriamiento del dique&quot; mientras el dique se mueve, la capa y el número de pulsos durante una erupción (&quot;Fase: %1&amp;nbsp;&amp;nbsp;&amp;nbsp;Pulso: %2&quot;), y &quot;(Detenido)&quot; después de pulsar Detener. La barra situada bajo la sección muestra la fecha, la hora, el nombre del último archivo leído (al principio, &quot;Ningún archivo cargado&quot;), el modo (&quot;Erupción manual&quot; o &quot;Erupción automática&quot;), la velocidad y la gravedad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Strength&lt;/b&gt;</source>
        <translation>&lt;b&gt;Intensidad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time passes.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, Faulting at %1 km, Magnitude %2, Dip %3, OK, Fault. Then Erosion, OK, Erode, and Halt after a while. Ask which layers survive best, and why.</source>
        <translation>&lt;b&gt;Pasa el tiempo.&lt;/b&gt; &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Tectónica&lt;/span&gt;, Fallamiento a %1 km, Salto %2, Buzam. %3, Aceptar, Falla. Después Erosión, Aceptar, Erosión, y Detener al cabo de un rato. Pregunte qué capas se conservan mejor, y por qué.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Topics&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Turns&lt;/b&gt;: how many turns of the automatic cycle write the history, %1 to %2. Each turn is one eruption, perhaps after a faulting or an erosion interval.</source>
        <translation>&lt;b&gt;Turnos&lt;/b&gt;: cuántos turnos del ciclo automático escriben la historia, de %1 a %2. Cada turno es una erupción, quizá tras un intervalo de fallamiento o de erosión.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Valles type.&lt;/b&gt; The Valles Caldera in New Mexico, about %1 km across, formed about %2 million years ago with the eruption of a large ignimbrite sheet. A wide block of the crust sank like a piston; no large cone was needed. Its floor later rose again in the middle as a resurgent dome.</source>
        <translation>&lt;b&gt;Tipo Valles.&lt;/b&gt; La caldera de Valles, en Nuevo México, de unos %1 km de diámetro, se formó hace unos %2 millones de años con la erupción de un gran manto de ignimbrita. Un amplio bloque de la corteza se hundió como un pistón; no hizo falta ningún gran cono. Más tarde, su fondo volvió a elevarse en el centro como un domo resurgente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vents and dikes.&lt;/b&gt; A short red mark in the basement strip stands under the vent of every layer, and a black line rises from the datum to the height at which that layer&apos;s vent lay: the feeder dike, the sheet of magma that fed the eruption and froze in place. The dike of the youngest layer is drawn thicker. While an eruption starts you see its dike rise in light red; when the eruption ends the dike cools and turns black inside the deposits and red in the basement.</source>
        <translation>&lt;b&gt;Centros de emisión y diques.&lt;/b&gt; Una breve marca roja en la franja del basamento señala la posición del centro de emisión de cada capa, y una línea negra sube desde el nivel de referencia hasta la altura a la que estaba ese centro de emisión: el dique alimentador, la lámina de magma que alimentó la erupción y se solidificó en su sitio. El dique de la capa más reciente se dibuja más grueso. Al comenzar una erupción se ve subir su dique en rojo claro; cuando la erupción termina, el dique se enfría y se vuelve negro dentro de los depósitos y rojo en el basamento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What lies under the pointer.&lt;/b&gt; Hold the pointer over the section and a small box beside it says where the pointer is: the distance from the left edge in km (to the column, %1 m wide) and the height above the datum in metres, for example &quot;%2 km, %3 m&quot;. Over a deposit a second line names the layer, its kind and its thickness in that column, as in &quot;Layer %4: Mafic Lava, %5 m thick&quot;; over the blue strip it says &quot;Basement&quot;; over the sky there is no second line. The box names what the picture shows under the pointer, so even a layer thinner than a pixel can be pointed at. Kinds are named as the legend names them; the magenta fill of a diatreme, which the legend has no row for, is &quot;Diatreme Fill&quot;, and a colour that no process uses (a file may carry one) is &quot;Unknown&quot;.</source>
        <translation>&lt;b&gt;Qué hay bajo el puntero.&lt;/b&gt; Mantenga el puntero sobre la sección y un pequeño recuadro a su lado indicará dónde está: la distancia al borde izquierdo en km (por columnas, de %1 m de ancho) y la altura sobre el nivel de referencia en metros, por ejemplo &quot;%2 km, %3 m&quot;. Sobre un depósito, una segunda línea da el nombre de la capa, su tipo y su espesor en esa columna, como en &quot;Capa %4: Lava máfica, %5 m de espesor&quot;; sobre la franja azul dice &quot;Basamento&quot;; sobre el cielo no hay segunda línea. El recuadro nombra lo que la imagen muestra bajo el puntero, así que se puede señalar incluso una capa más delgada que un píxel. Los tipos se nombran como en la leyenda; el relleno magenta de una diatrema, que no tiene fila en la leyenda, es &quot;Relleno de diatrema&quot;, y un color que no usa ningún proceso (un archivo puede contenerlo) es &quot;Desconocido&quot;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Which pairs count.&lt;/b&gt; A pair is counted only when the section itself can order it. The program looks down every column of the section (in the boreholes level, only the columns you drilled) and notes each unit that lies right on another one: the upper one is the younger. At a fault&apos;s trace it notes that the fault is younger than every unit it breaks there and older than every unit that lies across it. Then it follows these notes step by step: if A lies under B and B under C, A comes before C even where A and C never touch. A pair that no such chain joins, such as two deposits on opposite sides of the volcano that never touch, with no fault or layer between them to tell their ages apart, is not counted, whatever order you give it. A unit you leave out of your order loses every counted pair it is in.</source>
        <translation>&lt;b&gt;Qué pares cuentan.&lt;/b&gt; Un par solo se cuenta cuando la propia sección permite ordenarlo. El programa recorre de arriba abajo cada columna de la sección (en el nivel de sondeos, solo las columnas perforadas) y anota cada unidad que descansa directamente sobre otra: la de arriba es la más reciente. En la traza de una falla anota que la falla es más reciente que todas las unidades que rompe allí y más antigua que todas las que la cubren. Después sigue estas anotaciones paso a paso: si A está bajo B y B bajo C, A va antes que C aunque A y C nunca se toquen. Un par que ninguna cadena así une, como dos depósitos en lados opuestos del volcán que nunca se tocan, sin ninguna falla ni capa entre ellos que permita distinguir sus edades, no se cuenta, sea cual sea el orden que se le dé. Una unidad que se deja fuera del orden pierde todos los pares contados en los que está.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wind Velocity&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vel. del viento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;order&lt;/b&gt;: the pairs of units in the right order, out of the pairs counted;</source>
        <translation>&lt;b&gt;orden&lt;/b&gt;: los pares de unidades en el orden correcto, del total de pares contados;</translation>
    </message>
    <message>
        <source>&lt;b&gt;vents&lt;/b&gt;: the vents you marked within %1 km of the true vent, out of the vents marked;</source>
        <translation>&lt;b&gt;bocas&lt;/b&gt;: las bocas marcadas a menos de %1 km de la boca verdadera, del total de bocas marcadas;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;A shield and a dome after forty cycles of erosion, drawn by this copy of Tovan: the crests are worn down and the yellow sediments fill the ground at their feet.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Un escudo y un domo tras cuarenta ciclos de erosión, dibujados por esta copia de Tovan: las crestas están desgastadas y los sedimentos amarillos rellenan el terreno a sus pies.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Forty Strombolian bursts in a %1 m/s wind from the left, drawn by this copy of Tovan: a scoria cone with its crater, its downwind flank longer than the other.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Cuarenta pulsos estrombolianos con un viento de %1 m/s desde la izquierda, dibujados por esta copia de Tovan: un cono de escoria con su cráter, con el flanco a favor del viento más largo que el otro.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Four Basaltic Lava eruptions from one vent, drawn by this copy of Tovan: each flow spreads over the one before, in alternating colours, and the shield grows wider and higher.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Cuatro erupciones de Lava basáltica desde un mismo centro de emisión, dibujadas por esta copia de Tovan: cada colada se extiende sobre la anterior, en colores alternos, y el escudo se hace más ancho y más alto.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Six Plinian bursts over a basaltic shield, drawn by this copy of Tovan: the pumice fall drapes the ground and thins away from the vent.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Seis pulsos plinianos sobre un escudo basáltico, dibujados por esta copia de Tovan: la caída de pumita cubre el terreno y se adelgaza al alejarse del centro de emisión.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;The time view of six events, drawn by this copy of Tovan: from the bottom, a basaltic flow (red), a Plinian fall (cyan), a second flow (magenta), a fault (its bar at %1 km), erosion, whose sediment (yellow) fills the hollows, and a caldera eruption (blue) whose caldera took what lay between %2 and %3 km.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;La vista temporal de seis eventos, dibujada por esta copia de Tovan: desde abajo, una colada basáltica (rojo), una caída pliniana (cian), una segunda colada (magenta), una falla (su barra a %1 km), una erosión, cuyo sedimento (amarillo) rellena las depresiones, y una erupción con caldera (azul) cuya caldera se llevó lo que había entre %2 y %3 km.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Two Silicic Lava eruptions on a thin basaltic flow, drawn by this copy of Tovan: short, thick flows heap up into steep domes over their vents.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Dos erupciones de Lava silícea sobre una delgada colada basáltica, dibujadas por esta copia de Tovan: coladas cortas y gruesas se amontonan en domos empinados sobre sus centros de emisión.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;note&quot;&gt;Two basaltic flows and a dome, then a fault at %1 km with a throw of %2 and a dip of %3, drawn by this copy of Tovan: the block on the right of the fault has dropped.&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;note&quot;&gt;Dos coladas basálticas y un domo, seguidos de una falla a %1 km con un salto de %2 y un buzamiento de %3, dibujados por esta copia de Tovan: el bloque a la derecha de la falla se ha hundido.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Undo&lt;/span&gt; (Ctrl+Z) takes the section back to where it stood before the last run of Erupt, whatever it was: an eruption, a fault, an erosion, a collapse, or a whole automatic run (the history the &quot;a&quot; switch writes at start-up is one run too). &lt;span class=&quot;ui&quot;&gt;Edit &amp;gt; Redo&lt;/span&gt; (Ctrl+Shift+Z) goes forward again. Undo goes back up to %1 runs. The layers, the vent, the colour that the next layer of each kind gets and the status bar above the section come back as they were; the values in the parameter panel stay as you left them, so you can change one and erupt again from the same start. A new run after an Undo forgets what Redo could have brought back. File &amp;gt; New and File &amp;gt; Open start afresh, with nothing to undo. The Edit menu is greyed out while a run is in progress.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Edición &amp;gt; Deshacer&lt;/span&gt; (Ctrl+Z) devuelve la sección al estado en que estaba antes de la última ejecución de Erupción, fuera cual fuera: una erupción, una falla, una erosión, un colapso o toda una ejecución automática (la historia que escribe el modificador &quot;a&quot; al inicio también cuenta como una ejecución). &lt;span class=&quot;ui&quot;&gt;Edición &amp;gt; Rehacer&lt;/span&gt; (Ctrl+Mayús+Z) vuelve a avanzar. Deshacer retrocede hasta %1 ejecuciones. Las capas, el centro de emisión, el color que recibirá la siguiente capa de cada tipo y la barra de estado sobre la sección vuelven a estar como estaban; los valores del panel de parámetros se quedan como los dejó, de modo que puede cambiar uno y pulsar Erupción de nuevo desde el mismo punto de partida. Una nueva ejecución después de Deshacer olvida lo que Rehacer habría podido recuperar. Archivo &amp;gt; Nuevo y Archivo &amp;gt; Abrir empiezan de cero, sin nada que deshacer. El menú Edición está desactivado mientras hay una ejecución en curso.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; New Exercise...&lt;/span&gt; asks for the exercise&apos;s settings:</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Nuevo ejercicio...&lt;/span&gt; pide los ajustes del ejercicio:</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Save Exercise...&lt;/span&gt; writes a small text file (&quot;.tvx&quot;) that holds the seed and the settings, not the answer: &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Open Exercise...&lt;/span&gt; opens the same exercise from it on any machine. &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Print Answer Key...&lt;/span&gt; prints the key: the whole section with every unit&apos;s letter and the true vents (in yellow), and the true order, oldest first, each unit with its event number and kind in the history and its vent. On a machine without a printer it writes the key as a PDF file. Printing the key ends the exercise, as Show Answer does.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Guardar ejercicio...&lt;/span&gt; escribe un pequeño archivo de texto (&quot;.tvx&quot;) que contiene la semilla y los ajustes, no la respuesta: &lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Abrir ejercicio...&lt;/span&gt; abre con él el mismo ejercicio en cualquier máquina. &lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Imprimir solucionario...&lt;/span&gt; imprime el solucionario: la sección entera con la letra de cada unidad y las bocas verdaderas (en amarillo), y el orden verdadero, la más antigua primero, cada unidad con su número de evento y su tipo en la historia y su boca. En una máquina sin impresora, escribe el solucionario como archivo PDF. Imprimir el solucionario termina el ejercicio, como Mostrar respuesta.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Exit&lt;/span&gt; or closing the window first asks whether to save a section that has changed (see &lt;a href=&quot;#Files&quot;&gt;files&lt;/a&gt;); Cancel keeps the program open. Then it saves the window&apos;s place and size, shows the title picture for up to %1 seconds (click to skip) and closes this help window.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Salir&lt;/span&gt; o cerrar la ventana pregunta primero si se guarda una sección que ha cambiado (véase &lt;a href=&quot;#Files&quot;&gt;archivos&lt;/a&gt;); Cancelar mantiene el programa abierto. Después guarda la posición y el tamaño de la ventana, muestra la imagen de título durante %1 segundos como máximo (haga clic para saltarla) y cierra esta ventana de ayuda.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Export Picture&lt;/span&gt; saves the section as a picture file, for a worksheet or a presentation. Give the file a name ending in .png (a picture made of pixels) or .svg (a drawing that stays sharp at any size); a name without an ending gets .png. Choose its width and height in pixels (%1 to %2 each; %3 by %4 gives one pixel to every column and every %5 m of height) and its background: black, as on the screen, or white, which saves ink on a printer. On white the km labels are black; the layers keep their colours. The picture shows the section as it was last drawn, without the trails of the animation, and with the elevation scale and the layer boundaries when they are on.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Exportar imagen&lt;/span&gt; guarda la sección como archivo de imagen, para una ficha de trabajo o una presentación. Dé al archivo un nombre terminado en .png (una imagen hecha de píxeles) o .svg (un dibujo que se mantiene nítido a cualquier tamaño); un nombre sin extensión recibe .png. Elija su anchura y su altura en píxeles (de %1 a %2 cada una; %3 por %4 da un píxel a cada columna y a cada %5 m de altura) y su fondo: negro, como en pantalla, o blanco, que ahorra tinta en la impresora. Sobre blanco, las etiquetas de km son negras; las capas conservan sus colores. La imagen muestra la sección tal como se dibujó por última vez, sin los rastros de la animación, y con la escala de altitud y los límites de capas cuando están activados.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; New&lt;/span&gt; clears the section back to the bare basement. Gravity, speed and sound stay as they are.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Nuevo&lt;/span&gt; borra la sección y la deja en el basamento desnudo. La gravedad, la velocidad y el sonido se quedan como están.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open Sample&lt;/span&gt; opens the sample section that comes with Tovan: %1 layers, most of them written by the automatic mode (lava shields, domes, scoria cones, Plinian falls, pyroclastic sheets, faults and yellow sediments), then a diatreme blasted through them near %2 km and capped by its scoria cone, and the white avalanche of a sector collapse on the flank of the western summit. It is the file TOVAN2.TOP in the program&apos;s data folder, the one the &quot;l&quot; switch reads when the current folder has none; a TOVAN2.TOP of your own in the current folder is left alone.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Abrir muestra&lt;/span&gt; abre la sección de muestra que viene con Tovan: %1 capas, la mayoría escritas por el modo automático (escudos de lava, domos, conos de escoria, caídas plinianas, mantos piroclásticos, fallas y sedimentos amarillos), luego una diatrema que las atraviesa cerca de %2 km, coronada por su cono de escoria, y la avalancha blanca de un colapso de sector en el flanco de la cumbre occidental. Es el archivo TOVAN2.TOP de la carpeta de datos del programa, el que lee el modificador &quot;l&quot; cuando la carpeta actual no tiene ninguno; un TOVAN2.TOP propio en la carpeta actual no se toca.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open&lt;/span&gt; reads a .TOP file (&quot;Open Data File&quot;) and draws it. Older files at half the resolution are read too. The bottom bar shows the file&apos;s name.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Abrir&lt;/span&gt; lee un archivo .TOP (&quot;Abrir archivo de datos&quot;) y lo dibuja. También se leen los archivos antiguos de la mitad de resolución. La barra inferior muestra el nombre del archivo.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Print &amp;gt; Setup&lt;/span&gt; chooses the printer, the paper and the orientation. Where no printer is installed it says so instead. &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Print &amp;gt; Print&lt;/span&gt; prints the window on one page: the panels, buttons and status bars as shown, and the section as it was last drawn, without the trails of the animation. With no printer, choose to print to a PDF file in the print dialog.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Imprimir &amp;gt; Configurar&lt;/span&gt; elige la impresora, el papel y la orientación. Donde no hay ninguna impresora instalada, lo indica. &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Imprimir &amp;gt; Imprimir&lt;/span&gt; imprime la ventana en una página: los paneles, los botones y las barras de estado tal como se ven, y la sección tal como se dibujó por última vez, sin los rastros de la animación. Si no hay impresora, elija imprimir en un archivo PDF en el cuadro de diálogo de impresión.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Record Animation&lt;/span&gt; records the section as an animated GIF while the next runs play, to put in slides or share with a class. Give the file, its width and height in pixels (up to %1 by %2) and its frame rate (%3 to %4 frames a second), then start eruptions as usual: each is recorded as the window shows it, particles and dike included. Choose the item again (it is checked while it records) to stop and write the file. The animation keeps the pace of the run, not of the computer: a second of the run is a second of the animation, whatever the machine&apos;s speed, and its last picture, the section as the runs left it, stays for a second. The file uses the program&apos;s %5 colours exactly, and only what changes from one frame to the next is stored, so it stays small.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Grabar animación&lt;/span&gt; graba la sección como GIF animado mientras se desarrollan las próximas ejecuciones, para ponerla en diapositivas o compartirla con una clase. Indique el archivo, su anchura y su altura en píxeles (hasta %1 por %2) y sus fotogramas por segundo (de %3 a %4), y después inicie las erupciones como de costumbre: cada una se graba tal como la muestra la ventana, con las partículas y el dique. Elija de nuevo la opción (aparece marcada mientras graba) para detener la grabación y escribir el archivo. La animación conserva el ritmo de la ejecución, no el del equipo: un segundo de la ejecución es un segundo de la animación, sea cual sea la velocidad de la máquina, y su última imagen, la sección tal como la dejaron las ejecuciones, se mantiene un segundo. El archivo usa exactamente los %5 colores del programa, y solo se guarda lo que cambia de un fotograma al siguiente, así que ocupa poco.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; writes the whole stratigraphy, every layer with its vent and colour, to a topographic file with the extension .TOP (&quot;Save Topographic File&quot;). It can be used once a file has been read or an eruption has run. The name TOVAN.TOP is refused (&quot;Cannot replace TOVAN default topographic file&quot;).</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Guardar&lt;/span&gt; escribe toda la estratigrafía, cada capa con su centro de emisión y su color, en un archivo topográfico con la extensión .TOP (&quot;Guardar archivo topográfico&quot;). Puede usarse en cuanto se ha leído un archivo o se ha ejecutado una erupción. El nombre TOVAN.TOP se rechaza (&quot;No se puede reemplazar el archivo topográfico predeterminado de TOVAN&quot;).</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;History &amp;gt; Re-run from Here&lt;/span&gt; asks &quot;what if?&quot;. Choose an eruption, a fault or an erosion in the History window, then Re-run from Here: its parameter panel opens filled with what it used (and the Options as they stood). Change what you like, press OK, then Erupt: Tovan goes back to the section before that event, runs the changed event, animated and ending as the original did (at the same burst when it was halted), then makes every later event again, at once, with its recorded inputs, and shows the new section. Halt during the animation only hurries it to its end. One Edit &amp;gt; Undo takes the whole re-run back. A re-run with nothing changed gives the same section again. A later event that can no longer run as it did (a sector collapse with no layer left to act on or whose scarp no longer stands, or the layer limit reached sooner) is skipped: it leaves the section as it found it, and the history marks it as skipped. An automatic turn has no panel of its own and is not re-run from here.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Historia &amp;gt; Volver a ejecutar desde aquí&lt;/span&gt; pregunta &quot;¿y si...?&quot;. Elija una erupción, una falla o una erosión en la ventana Historia y después Volver a ejecutar desde aquí: su panel de parámetros se abre relleno con lo que utilizó (y las Opciones tal como estaban). Cambie lo que quiera, pulse Aceptar y después Erupción: Tovan vuelve a la sección anterior a ese evento, ejecuta el evento cambiado, animado y terminando como terminó el original (en el mismo pulso si se detuvo), después rehace de una vez cada evento posterior, con los datos registrados, y muestra la nueva sección. Detener durante la animación solo la lleva deprisa hasta su final. Un solo Edición &amp;gt; Deshacer retira toda la nueva ejecución. Una nueva ejecución sin cambios vuelve a dar la misma sección. Un evento posterior que ya no puede ejecutarse como lo hizo (un colapso de sector sin capa sobre la que actuar o cuyo escarpe ya no existe, o el límite de capas alcanzado antes) se omite: deja la sección como la encontró, y la historia lo marca como omitido. Un turno automático no tiene panel propio y no se vuelve a ejecutar desde aquí.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;History &amp;gt; Replay&lt;/span&gt; plays the whole history from its first event: the section as each event left it, one after another, with the time view&apos;s row and the History window&apos;s line following. &lt;span class=&quot;ui&quot;&gt;History &amp;gt; Replay Pace&lt;/span&gt; sets how long each event stays: Slow (%1 seconds), Normal (%2 second), Fast (%3 seconds), or A Key a Step, where the Erupt button reads Next and Enter or a click moves on. Halt, or Esc, stops the replay at the event it has reached (Esc again returns to now); the last event is the section now.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Historia &amp;gt; Reproducir&lt;/span&gt; reproduce toda la historia desde su primer evento: la sección tal como la dejó cada evento, uno tras otro, acompañada por la fila de la vista temporal y la línea de la ventana Historia. &lt;span class=&quot;ui&quot;&gt;Historia &amp;gt; Ritmo de reproducción&lt;/span&gt; fija cuánto dura cada evento: Lenta (%1 segundos), Normal (%2 segundo), Rápida (%3 segundos) o Un paso por tecla, en el que el botón Erupción pasa a decir Siguiente, e Intro o un clic hacen avanzar. Detener, o Esc, para la reproducción en el evento al que ha llegado (Esc otra vez vuelve al presente); el último evento es la sección actual.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;View &amp;gt; History&lt;/span&gt; opens a window beside the section that lists the events, oldest first: each with its number, a swatch of its deposit&apos;s colour, its kind and what it used. Choose an event there, or click its row in the time view, and the section shows as it stood just after that event: the title bar and the message line say which event you are looking at, and File &amp;gt; New, Open, Save, Undo, Redo, the Parameters menu, the panels and Erupt are greyed, because a view of the past changes nothing. Pointing at the section, drilling a core, File &amp;gt; Export Picture and printing all read the section you are viewing. Choose the last event, press Esc, or choose &lt;span class=&quot;ui&quot;&gt;History &amp;gt; Back to Now&lt;/span&gt; to come back to the section as it is now.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Ver &amp;gt; Historia&lt;/span&gt; abre junto a la sección una ventana con la lista de los eventos, el más antiguo primero: cada uno con su número, una muestra del color de su depósito, su tipo y lo que utilizó. Elija allí un evento, o haga clic en su fila de la vista temporal, y la sección se muestra tal como estaba justo después de ese evento: la barra de título y la línea de mensajes indican qué evento se está viendo, y Archivo &amp;gt; Nuevo, Abrir, Guardar, Deshacer, Rehacer, el menú Parámetros, los paneles y el botón Erupción aparecen en gris, porque una vista del pasado no cambia nada. Señalar la sección, perforar un testigo, Archivo &amp;gt; Exportar imagen e imprimir leen todos la sección que se está viendo. Elija el último evento, pulse Esc o elija &lt;span class=&quot;ui&quot;&gt;Historia &amp;gt; Volver al presente&lt;/span&gt; para volver a la sección tal como es ahora.</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;ui&quot;&gt;View &amp;gt; Zoom In&lt;/span&gt; makes the text of the window larger, %1 % a step up to %2 %, so that the back of the room can read it: the panels, the status bars, the legend, the numbers of the section&apos;s scale and the readout beside the pointer. The window&apos;s layout grows with the text; where the window is smaller than the layout needs at that size, it grows too. &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Zoom Out&lt;/span&gt; goes back a step and &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Actual Size&lt;/span&gt; back to %3 %. Tovan remembers the zoom from one start to the next. The section itself, and what a run does, stay the same at every zoom.</source>
        <translation>&lt;span class=&quot;ui&quot;&gt;Ver &amp;gt; Ampliar&lt;/span&gt; agranda el texto de la ventana, un %1 % por paso hasta el %2 %, para que se pueda leer desde el fondo del aula: los paneles, las barras de estado, la leyenda, los números de la escala de la sección y la indicación junto al puntero. La disposición de la ventana crece con el texto; donde la ventana es más pequeña de lo que necesita la disposición a ese tamaño, también crece. &lt;span class=&quot;ui&quot;&gt;Ver &amp;gt; Reducir&lt;/span&gt; retrocede un paso y &lt;span class=&quot;ui&quot;&gt;Ver &amp;gt; Tamaño real&lt;/span&gt; vuelve al %3 %. Tovan recuerda el zoom de un inicio al siguiente. La sección en sí, y lo que hace una ejecución, son iguales con cualquier zoom.</translation>
    </message>
    <message>
        <source>A &lt;i&gt;caldera&lt;/i&gt; is a collapse basin, a few to tens of kilometres across. It forms when a large eruption empties the magma chamber so fast that the roof loses its support and sinks along ring faults. A crater is dug out by an eruption; a caldera falls in. Calderas form during large Plinian eruptions and during the eruption of large ignimbrites.</source>
        <translation>Una &lt;i&gt;caldera&lt;/i&gt; es una depresión de colapso de unos pocos a decenas de kilómetros de diámetro. Se forma cuando una gran erupción vacía la cámara magmática tan deprisa que el techo pierde su apoyo y se hunde a lo largo de fallas anulares. Un cráter lo excava una erupción; una caldera se hunde. Las calderas se forman durante las grandes erupciones plinianas y durante la erupción de grandes ignimbritas.</translation>
    </message>
    <message>
        <source>A Plinian fall deposit over a lava shield</source>
        <translation>Un depósito de caída pliniano sobre un escudo de lava</translation>
    </message>
    <message>
        <source>A basaltic shield under a silicic dome and a scoria cone, mantled by Plinian pumice, a pyroclastic flow and sediments, with Options &amp;gt; Patterns on</source>
        <translation>Un escudo basáltico bajo un domo silíceo y un cono de escoria, cubiertos por pumita pliniana, un flujo piroclástico y sedimentos, con Opciones &amp;gt; Tramas activado</translation>
    </message>
    <message>
        <source>A particle thrown upwards at a given speed stays in the air for a time proportional to %1/g, and in that time it rises and travels sideways in proportion to %2/g too. With the same launch speed, a clot flies about %3 times as high and as far on Mars as on Earth, and about %4 times as far on the Moon; under %5 Earth gravity it flies only an eighth as far. So on Mars and the Moon the same eruption spreads its tephra over a much wider area and builds a lower, broader cone, and particles may leave the section altogether. Pyroclastic flows feel gravity too: they speed up and brake in proportion to g, so under low gravity they slow down more gently and run farther. Lava flows do not depend on the gravity setting. Tovan changes only gravity; it does not model the air of the planets, which in reality would slow particles greatly on Venus, a little on Earth, hardly at all on Mars and not at all on the airless Moon.</source>
        <translation>Una partícula lanzada hacia arriba con una velocidad dada permanece en el aire un tiempo proporcional a %1/g, y en ese tiempo sube y se desplaza lateralmente también en proporción a %2/g. Con la misma velocidad de salida, un fragmento vuela unas %3 veces más alto y más lejos en Marte que en la Tierra, y unas %4 veces más lejos en la Luna; con %5 veces la gravedad terrestre solo llega a una octava parte de esa distancia. Así, en Marte y en la Luna la misma erupción reparte su tefra sobre un área mucho más amplia y construye un cono más bajo y ancho, y las partículas pueden salir por completo de la sección. Los flujos piroclásticos también sienten la gravedad: aceleran y frenan en proporción a g, así que con poca gravedad se frenan más suavemente y llegan más lejos. Las coladas de lava no dependen del ajuste de gravedad. Tovan solo cambia la gravedad; no modela la atmósfera de los planetas, que en realidad frenaría mucho las partículas en Venus, un poco en la Tierra, apenas en Marte y nada en la Luna, que no tiene aire.</translation>
    </message>
    <message>
        <source>A scoria cone with its crater</source>
        <translation>Un cono de escoria con su cráter</translation>
    </message>
    <message>
        <source>A section full of layers is read as a geologist reads an outcrop or a borehole: point at the ground and ask what it is.</source>
        <translation>Una sección llena de capas se lee como un geólogo lee un afloramiento o un sondeo: se señala el terreno y se pregunta qué es.</translation>
    </message>
    <message>
        <source>A shield and a dome worn down, with yellow sediments</source>
        <translation>Un escudo y un domo desgastados, con sedimentos amarillos</translation>
    </message>
    <message>
        <source>A shield of basaltic flows with a scoria cone on its summit and a younger flow down its left flank, with the elevation scale and the layer boundaries on. Without the boundaries, where the light magenta flow thins out, the two light red flows of the shield would run into one.</source>
        <translation>Un escudo de coladas basálticas con un cono de escoria en la cima y una colada más reciente que baja por su flanco izquierdo, con la escala de altitud y los límites de capas activados. Sin los límites, donde la colada magenta claro se adelgaza, las dos coladas rojo claro del escudo se confundirían en una sola.</translation>
    </message>
    <message>
        <source>A shield of basaltic flows with a scoria cone on its summit and a younger flow on its flank, with the elevation scale and the layer boundaries on</source>
        <translation>Un escudo de coladas basálticas con un cono de escoria en la cima y una colada más reciente en su flanco, con la escala de altitud y los límites de capas activados</translation>
    </message>
    <message>
        <source>A shield of four basaltic flows</source>
        <translation>Un escudo de cuatro coladas basálticas</translation>
    </message>
    <message>
        <source>A time view of six events</source>
        <translation>Una vista temporal de seis eventos</translation>
    </message>
    <message>
        <source>A volcano is a tall pile of loose and layered rock, often weakened by hot water that turns it to clay. A steep flank can fail in a giant landslide: a &lt;i&gt;sector collapse&lt;/i&gt;. The failed flank breaks up as it moves and runs out as a &lt;i&gt;debris avalanche&lt;/i&gt;, leaving a horseshoe-shaped scarp open on one side and a hummocky deposit that can reach tens of kilometres from the volcano. On %1 May %2 the bulging north flank of Mount St Helens, pushed out by rising magma, failed in the largest landslide in recorded history, about %3 cubic kilometres, and set off the directed blast.</source>
        <translation>Un volcán es una pila alta de roca suelta y estratificada, a menudo debilitada por el agua caliente, que la transforma en arcilla. Un flanco empinado puede romperse en un deslizamiento gigantesco: un &lt;i&gt;colapso de sector&lt;/i&gt;. El flanco que cede se fragmenta al moverse y avanza como una &lt;i&gt;avalancha de escombros&lt;/i&gt;, dejando un escarpe en forma de herradura abierto por un lado y un depósito con montículos que puede llegar a decenas de kilómetros del volcán. El %1 de mayo de %2, el abombado flanco norte del Mount St Helens, empujado hacia fuera por el magma ascendente, cedió en el mayor deslizamiento de la historia registrada, de unos %3 kilómetros cúbicos, y desencadenó la explosión lateral.</translation>
    </message>
    <message>
        <source>After a pyroclastic flow or a sector collapse, the energy line falls from the run&apos;s source with the slope of the Heim coefficient until it meets the ground (or the section&apos;s edge), with the coefficient set (H/L) and the deposit&apos;s own H/L (the drop from the source to the far end of what the run laid, over its distance) written at its end. A collapse&apos;s source is its summit, over the scarp top. A flow&apos;s is above its vent, at the height its fastest flow would have fallen from to reach its launch speed: the top of the eruption column&apos;s collapse. A flow that ran both ways is measured on the side where its deposit reaches farther. Undo takes the line back with the run.</source>
        <translation>Tras un flujo piroclástico o un colapso de sector, la línea de energía desciende desde la fuente del recorrido con la pendiente del coeficiente de Heim hasta encontrarse con el terreno (o con el borde de la sección), y en su extremo se escriben el coeficiente fijado (H/L) y el H/L propio del depósito (la caída desde la fuente hasta el extremo más lejano de lo que depositó el recorrido, dividida por su distancia). La fuente de un colapso es su cumbre, sobre la cima del escarpe. La de un flujo está sobre su boca, a la altura desde la que su flujo más rápido tendría que haber caído para alcanzar su velocidad de salida: la cima del colapso de la columna eruptiva. Un flujo que corrió en ambos sentidos se mide en el lado donde su depósito llega más lejos. Deshacer retira la línea junto con la ejecución.</translation>
    </message>
    <message>
        <source>An exercise gives you a section whose history you have not seen, and asks you to read it: put its units in the order they were made, oldest at the bottom, by superposition (what lies on something is younger than it) and cross-cutting (a fault is younger than the layers it breaks, and older than those that lie across it unbroken). The program wrote the history itself, and knows what really happened, so it can check your reading.</source>
        <translation>Un ejercicio presenta una sección cuya historia no se ha visto y pide leerla: ordenar sus unidades según se formaron, la más antigua abajo, por superposición (lo que descansa sobre algo es más reciente que ello) y por relaciones de corte (una falla es más reciente que las capas que rompe, y más antigua que las que la cubren sin romperse). El programa escribió la historia él mismo y sabe lo que ocurrió realmente, así que puede comprobar la lectura.</translation>
    </message>
    <message>
        <source>Animates eruptions without adding layers, so that a class can watch an eruption style again and again without filling the section. While it is checked, only Strombolian, Plinian, Pyroclastic Flow/Surge and Auto can be chosen; Basaltic Lava, Silicic Lava, Sector Collapse and Tectonic are greyed out, and the Caldera and Diatreme boxes cannot be checked. A static Strombolian eruption leaves the ground as it was; a static Plinian eruption lays no fall deposit but still lets the ground settle and cuts its vent crater after every burst. Switching it on or off hides the panel and clears the choice of eruption, so choose the kind again. Once the section holds %1 layers, Tovan turns static eruptions on by itself. In the automatic mode static eruptions replace lava by explosive eruptions and skip faults and erosion.</source>
        <translation>Anima las erupciones sin añadir capas, para que una clase pueda ver un estilo eruptivo una y otra vez sin llenar la sección. Mientras está marcada, solo se pueden elegir Estromboliana, Pliniana, Flujo/oleada piroclástica y Automático; Lava basáltica, Lava silícea, Colapso de sector y Tectónica aparecen en gris, y las casillas Caldera y Diatrema no se pueden marcar. Una erupción estromboliana estática deja el terreno como estaba; una erupción pliniana estática no deposita caída, pero sigue dejando que el terreno se asiente y abre el cráter de su boca tras cada pulso. Activarla o desactivarla oculta el panel y borra la elección de erupción, así que elija de nuevo el tipo. Cuando la sección contiene %1 capas, Tovan activa por sí mismo las erupciones estáticas. En el modo automático, las erupciones estáticas sustituyen la lava por erupciones explosivas y omiten las fallas y la erosión.</translation>
    </message>
    <message>
        <source>At start a title picture appears; click it to go on, or wait %1 seconds. The window opens where you left it last time, at the same size. Letters after a dash or slash on the command line change the start: &lt;b&gt;s&lt;/b&gt; starts without sound, &lt;b&gt;f&lt;/b&gt; at fast speed, &lt;b&gt;l&lt;/b&gt; reads the default file TOVAN2.TOP, and &lt;b&gt;a&lt;/b&gt; starts the automatic mode. Letters can be combined, as in &lt;tt&gt;tovan -fa&lt;/tt&gt;.</source>
        <translation>Al iniciarse aparece una imagen de título; haga clic en ella para continuar, o espere %1 segundos. La ventana se abre donde se dejó la última vez, con el mismo tamaño. Las letras tras un guion o una barra en la línea de comandos cambian el inicio: &lt;b&gt;s&lt;/b&gt; inicia sin sonido, &lt;b&gt;f&lt;/b&gt; a velocidad rápida, &lt;b&gt;l&lt;/b&gt; lee el archivo predeterminado TOVAN2.TOP y &lt;b&gt;a&lt;/b&gt; inicia el modo automático. Las letras pueden combinarse, como en &lt;tt&gt;tovan -fa&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Basalt is the most common lava on Earth. It is poor in silica (about %1 to %2 percent), hot (about %3 to %4 &amp;deg;C) and runny, so its gas escapes easily and it erupts quietly, in lava fountains and flows rather than explosions. Flows can run for tens of kilometres. Many thin flows stacked on each other build a &lt;i&gt;shield volcano&lt;/i&gt;, broad and gentle, with slopes below %5 degrees, like Mauna Loa and K&amp;#299;lauea on Hawaii. When magma drains away from under the summit, the summit sinks and leaves a pit crater.</source>
        <translation>El basalto es la lava más común de la Tierra. Es pobre en sílice (entre un %1 y un %2 por ciento, aproximadamente), caliente (entre unos %3 y %4 &amp;deg;C) y fluida, de modo que sus gases escapan con facilidad y entra en erupción de forma tranquila, en fuentes y coladas de lava más que en explosiones. Las coladas pueden recorrer decenas de kilómetros. Muchas coladas delgadas apiladas unas sobre otras construyen un &lt;i&gt;volcán en escudo&lt;/i&gt;, ancho y de suave pendiente, con laderas de menos de %5 grados, como el Mauna Loa y el K&amp;#299;lauea en Hawái. Cuando el magma se retira de debajo de la cima, esta se hunde y deja un cráter de colapso.</translation>
    </message>
    <message>
        <source>Basaltic Lava</source>
        <translation>Lava basáltica</translation>
    </message>
    <message>
        <source>Basaltic shield (%1 bursts of basaltic lava)</source>
        <translation>Escudo basáltico (%1 pulsos de lava basáltica)</translation>
    </message>
    <message>
        <source>Between eruptions, rain, frost, rivers and landslides wear a volcano down. Crests and peaks are rounded off and lowered, and the debris collects in the hollows and valleys as sediment. Loose tephra washes away quickly, while lava flows and domes resist for much longer.</source>
        <translation>Entre erupciones, la lluvia, la helada, los ríos y los deslizamientos desgastan el volcán. Las crestas y los picos se redondean y se rebajan, y los derrubios se acumulan en las depresiones y los valles como sedimento. La lluvia arrastra deprisa la tefra suelta, mientras que las coladas de lava y los domos resisten mucho más tiempo.</translation>
    </message>
    <message>
        <source>Blasts out a &lt;a href=&quot;#Diatreme&quot;&gt;diatreme&lt;/a&gt; before the cone grows. Greyed out for a stronger eruption.</source>
        <translation>Abre por explosión una &lt;a href=&quot;#Diatreme&quot;&gt;diatrema&lt;/a&gt; antes de que crezca el cono. En gris para una erupción más fuerte.</translation>
    </message>
    <message>
        <source>Bottom bar</source>
        <translation>Barra inferior</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Auto&lt;/span&gt; and press &lt;span class=&quot;ui&quot;&gt;Erupt&lt;/span&gt;, and Tovan writes its own volcanic history until you press Halt. The legend stays in view, and the bottom bar shows &quot;Auto Erupt&quot;.</source>
        <translation>Elija &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Automático&lt;/span&gt; y pulse &lt;span class=&quot;ui&quot;&gt;Erupción&lt;/span&gt;, y Tovan escribe su propia historia volcánica hasta que pulse Detener. La leyenda sigue a la vista y la barra inferior muestra &quot;Erupción automática&quot;.</translation>
    </message>
    <message>
        <source>Choosing an eruption kind from the Parameters menu opens the eruption panel, set up for that kind; choosing Tectonic opens the tectonic panel. Text that does not start with a number counts as %1. Any edit greys out Erupt until the next OK. A number too large for the simulation (beyond about %2 &amp;times; %3&lt;sup&gt;%4&lt;/sup&gt;) in a box the panel shows is refused by OK with a message that names the box, such as &quot;Please enter a valid wind velocity&quot;; an OK that refuses changes nothing.</source>
        <translation>Elegir un tipo de erupción en el menú Parámetros abre el panel de erupción, preparado para ese tipo; elegir Tectónica abre el panel tectónico. Un texto que no empieza por un número cuenta como %1. Cualquier edición pone en gris el botón Erupción hasta el siguiente Aceptar. Aceptar rechaza un número demasiado grande para la simulación (más de unos %2 &amp;times; %3&lt;sup&gt;%4&lt;/sup&gt;) en una casilla visible del panel con un mensaje que nombra la casilla, como &quot;Introduzca un valor válido para la velocidad del viento&quot;; un Aceptar que rechaza no cambia nada.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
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
        <translation>Ctrl+Mayús+Z</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Deposit&apos;s own H/L</source>
        <translation>H/L propio del depósito</translation>
    </message>
    <message>
        <source>Draws a metre scale up the left edge of the section: a tick every %1 m, a label every %2 m above the datum. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Dibuja una escala en metros a lo largo del borde izquierdo de la sección: una marca cada %1 m y una etiqueta cada %2 m por encima del nivel de referencia. Véase &lt;a href=&quot;#Reading&quot;&gt;leer la sección&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Draws a thin black line where two layers meet, wherever the layer under it stays in sight, so that two flows of the same colour can be told apart. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Dibuja una fina línea negra donde se encuentran dos capas, siempre que la capa de debajo siga a la vista, para que se puedan distinguir dos coladas del mismo color. Véase &lt;a href=&quot;#Reading&quot;&gt;leer la sección&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Draws every deposit with a texture of its own over its colour (dots, dashes, streaks, blocks, lines or crosses, by kind), in the section, the legend, exported pictures and printing, so that the kinds part without their colours. See &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;.</source>
        <translation>Dibuja cada depósito con una textura propia sobre su color (puntos, guiones, vetas, bloques, líneas o cruces, según el tipo), en la sección, la leyenda, las imágenes exportadas y la impresión, para que los tipos se distingan sin sus colores. Véase &lt;a href=&quot;#Reading&quot;&gt;leer la sección&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Drifts the particles and clouds sideways by the wind speed times their time in the air. %1 is calm. Winds of %2 to %3 m/s are common at the height of eruption clouds.</source>
        <translation>Desplaza lateralmente las partículas y las nubes según la velocidad del viento multiplicada por su tiempo en el aire. %1 es calma. Los vientos de %2 a %3 m/s son habituales a la altura de las nubes eruptivas.</translation>
    </message>
    <message>
        <source>Each eruption draws its own parameters, such as strength, wind, particle count and number of bursts, and shows them in the panel while it runs.</source>
        <translation>Cada erupción elige sus propios parámetros, como la intensidad, el viento, el número de partículas y el número de pulsos, y los muestra en el panel mientras se ejecuta.</translation>
    </message>
    <message>
        <source>Each turn picks the next eruption kind at random, with chances that depend on the eruption before and on the age of the section: a young section (fewer than %1 layers) favours basaltic lava and Strombolian eruptions, while an older one turns more often to silicic domes and explosive eruptions. This mirrors how the magma under many volcanoes grows richer in silica over time.</source>
        <translation>En cada turno se elige al azar el siguiente tipo de erupción, con probabilidades que dependen de la erupción anterior y de la edad de la sección: una sección joven (menos de %1 capas) favorece la lava basáltica y las erupciones estrombolianas, mientras que una más antigua se inclina más a menudo hacia los domos silíceos y las erupciones explosivas. Esto refleja cómo el magma bajo muchos volcanes se enriquece en sílice con el tiempo.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Edifice</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Redo</source>
        <translation>Edición &amp;gt; Rehacer</translation>
    </message>
    <message>
        <source>Edit &amp;gt; Undo</source>
        <translation>Edición &amp;gt; Deshacer</translation>
    </message>
    <message>
        <source>Elevation Scale</source>
        <translation>Escala de altitud</translation>
    </message>
    <message>
        <source>Energy Line (Options &amp;gt; Overlays)</source>
        <translation>Línea de energía (Opciones &amp;gt; Superposiciones)</translation>
    </message>
    <message>
        <source>Energy line from</source>
        <translation>Línea de energía desde</translation>
    </message>
    <message>
        <source>Eruptions: &lt;a href=&quot;#Lava&quot;&gt;basaltic lava&lt;/a&gt;, &lt;a href=&quot;#Dome&quot;&gt;silicic lava domes&lt;/a&gt;, &lt;a href=&quot;#Strombolian&quot;&gt;Strombolian eruptions&lt;/a&gt;, &lt;a href=&quot;#Diatreme&quot;&gt;diatremes&lt;/a&gt;, &lt;a href=&quot;#Plinian&quot;&gt;Plinian eruptions&lt;/a&gt;, &lt;a href=&quot;#Flows&quot;&gt;pyroclastic flows and surges (Pyroclastic Flow/Surge)&lt;/a&gt;, &lt;a href=&quot;#Heim&quot;&gt;the Heim coefficient&lt;/a&gt;, &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;, &lt;a href=&quot;#Collapse&quot;&gt;sector collapse&lt;/a&gt;</source>
        <translation>Erupciones: &lt;a href=&quot;#Lava&quot;&gt;lava basáltica&lt;/a&gt;, &lt;a href=&quot;#Dome&quot;&gt;domos de lava silícea&lt;/a&gt;, &lt;a href=&quot;#Strombolian&quot;&gt;erupciones estrombolianas&lt;/a&gt;, &lt;a href=&quot;#Diatreme&quot;&gt;diatremas&lt;/a&gt;, &lt;a href=&quot;#Plinian&quot;&gt;erupciones plinianas&lt;/a&gt;, &lt;a href=&quot;#Flows&quot;&gt;flujos y oleadas piroclásticos (Flujo/oleada piroclástica)&lt;/a&gt;, &lt;a href=&quot;#Heim&quot;&gt;el coeficiente de Heim&lt;/a&gt;, &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;, &lt;a href=&quot;#Collapse&quot;&gt;colapso de sector&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every deposit still in the section is a &lt;b&gt;unit&lt;/b&gt; with a letter, A, B, C, ..., drawn at the thickest part of each piece of it: a layer cut in two by a crater is one unit, with its letter on both pieces. Every fault is a unit F1, F2, ... drawn at its trace, a black line up to the top of what it cut; every erosion interval whose sediments are still there is a unit E1, E2, ... (its sediments, and the surface it cut). The letters go from left to right by where they are drawn, so they tell you nothing about age. Pointing at the section tells the unit, its kind and its thickness there; a click on the section (or &lt;b&gt;Space&lt;/b&gt; on the column chosen with &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt;) drills a core, which the exercise window lists top down with each band&apos;s unit.</source>
        <translation>Cada depósito que sigue en la sección es una &lt;b&gt;unidad&lt;/b&gt; con una letra, A, B, C, ..., escrita en la parte más gruesa de cada uno de sus fragmentos: una capa cortada en dos por un cráter es una sola unidad, con su letra en ambos fragmentos. Cada falla es una unidad F1, F2, ... escrita en su traza, una línea negra hasta el techo de lo que cortó; cada intervalo de erosión cuyos sedimentos siguen ahí es una unidad E1, E2, ... (sus sedimentos y la superficie que cortó). Las letras van de izquierda a derecha según dónde están escritas, así que no dicen nada de la edad. Señalar la sección indica la unidad, su tipo y su espesor en ese punto; un clic en la sección (o &lt;b&gt;Espacio&lt;/b&gt; en la columna elegida con &lt;b&gt;Izquierda&lt;/b&gt; y &lt;b&gt;Derecha&lt;/b&gt;) perfora un testigo, que la ventana del ejercicio lista de arriba abajo con la unidad de cada banda.</translation>
    </message>
    <message>
        <source>Every step of a lesson can be done without the mouse. Alt and the underlined letter opens a menu (Alt+P for Parameters), and the underlined letter then chooses an item. When a panel opens, its first box has the focus, with its value selected so that typing replaces it; Tab moves to the next box. A blue frame shows which control has the focus; the section shows it by a dotted line at its chosen column (see &lt;a href=&quot;#Reading&quot;&gt;reading the section&lt;/a&gt;). Enter presses the button drawn as the default: OK after every change of a value, then Erupt, and Halt while a run is in progress; Space presses the button that has the focus. Escape closes the open panel, as its Close button does, and presses Halt while a run is in progress. In a box, Ctrl+Z and Ctrl+Shift+Z are the Edit menu&apos;s Undo and Redo, not an undo of the typing.</source>
        <translation>Todos los pasos de una clase pueden hacerse sin ratón. Alt y la letra subrayada abren un menú (Alt+P para Parámetros), y después la letra subrayada elige un elemento. Al abrirse un panel, su primera casilla tiene el foco, con su valor seleccionado para que lo que se escriba lo sustituya; Tab pasa a la casilla siguiente. Un marco azul muestra qué control tiene el foco; la sección lo muestra con una línea de puntos en la columna elegida (véase &lt;a href=&quot;#Reading&quot;&gt;leer la sección&lt;/a&gt;). Intro pulsa el botón dibujado como predeterminado: Aceptar después de cada cambio de un valor, luego Erupción, y Detener mientras hay una ejecución en curso; Espacio pulsa el botón que tiene el foco. Esc cierra el panel abierto, como su botón Cerrar, y pulsa Detener mientras hay una ejecución en curso. En una casilla, Ctrl+Z y Ctrl+Mayús+Z son Deshacer y Rehacer del menú Edición, no deshacen lo escrito.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Fall (measured)</source>
        <translation>Caída (medida)</translation>
    </message>
    <message>
        <source>Fierstein, J. and Nathenson, M. (%1). Another look at the calculation of fallout tephra volumes. Bulletin of Volcanology %2, %3&amp;ndash;%4.</source>
        <translation>Fierstein, J. y Nathenson, M. (%1). Another look at the calculation of fallout tephra volumes. Bulletin of Volcanology %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>File &amp;gt; Exit</source>
        <translation>Archivo &amp;gt; Salir</translation>
    </message>
    <message>
        <source>File &amp;gt; New</source>
        <translation>Archivo &amp;gt; Nuevo</translation>
    </message>
    <message>
        <source>File &amp;gt; New, File &amp;gt; Open, File &amp;gt; Open Sample and leaving the program give up the section in the window. If it has changed since it was last saved or opened, Tovan first asks &quot;The section has changed since it was last saved or opened. Save it first?&quot;. &lt;b&gt;Save&lt;/b&gt; (Alt+S) saves it as File &amp;gt; Save does and then goes on; if you cancel that save, or it fails, the section stays. &lt;b&gt;Discard&lt;/b&gt; (Alt+D) goes on without saving. &lt;b&gt;Cancel&lt;/b&gt; (Escape) leaves everything as it was.</source>
        <translation>Archivo &amp;gt; Nuevo, Archivo &amp;gt; Abrir, Archivo &amp;gt; Abrir muestra y salir del programa abandonan la sección de la ventana. Si ha cambiado desde que se guardó o se abrió por última vez, Tovan pregunta primero &quot;La sección ha cambiado desde la última vez que se guardó o se abrió. ¿Guardarla primero?&quot;. &lt;b&gt;Guardar&lt;/b&gt; (Alt+G) la guarda como Archivo &amp;gt; Guardar y después continúa; si cancela ese guardado, o falla, la sección se queda. &lt;b&gt;Descartar&lt;/b&gt; (Alt+D) continúa sin guardar. &lt;b&gt;Cancelar&lt;/b&gt; (Esc) lo deja todo como estaba.</translation>
    </message>
    <message>
        <source>File &amp;gt; Open</source>
        <translation>Archivo &amp;gt; Abrir</translation>
    </message>
    <message>
        <source>File &amp;gt; Print &amp;gt; Print</source>
        <translation>Archivo &amp;gt; Imprimir &amp;gt; Imprimir</translation>
    </message>
    <message>
        <source>File &amp;gt; Save</source>
        <translation>Archivo &amp;gt; Guardar</translation>
    </message>
    <message>
        <source>Fink, J. H. and Anderson, S. W. (%1). Lava domes and coulees. In: Sigurdsson, H. (ed.), Encyclopedia of Volcanoes. Academic Press, %2&amp;ndash;%3.</source>
        <translation>Fink, J. H. y Anderson, S. W. (%1). Lava domes and coulees. En: Sigurdsson, H. (ed.), Encyclopedia of Volcanoes. Academic Press, %2&amp;ndash;%3.</translation>
    </message>
    <message>
        <source>Flanks: scoria cones, domes and shields</source>
        <translation>Laderas: conos de escoria, domos y escudos</translation>
    </message>
    <message>
        <source>Glicken, H. (%1). Rockslide-debris avalanche of May %2, %3, Mount St. Helens Volcano, Washington. U.S. Geological Survey Open-File Report %4-%5.</source>
        <translation>Glicken, H. (%1). Rockslide-debris avalanche of May %2, %3, Mount St. Helens Volcano, Washington. U.S. Geological Survey Open-File Report %4-%5.</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Gravity (m/s&amp;sup2;)</source>
        <translation>Gravedad (m/s&amp;sup2;)</translation>
    </message>
    <message>
        <source>Half-distance (km)</source>
        <translation>Semidistancia (km)</translation>
    </message>
    <message>
        <source>Hayashi, J. N. and Self, S. (%1). A comparison of pyroclastic flow and debris avalanche mobility. Journal of Geophysical Research %2 (B6), %3&amp;ndash;%4.</source>
        <translation>Hayashi, J. N. y Self, S. (%1). A comparison of pyroclastic flow and debris avalanche mobility. Journal of Geophysical Research %2 (B6), %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Heim coefficient set</source>
        <translation>Coeficiente de Heim fijado</translation>
    </message>
    <message>
        <source>Help &amp;gt; Contents</source>
        <translation>Ayuda &amp;gt; Contenido</translation>
    </message>
    <message>
        <source>Hold &lt;span class=&quot;ui&quot;&gt;Shift&lt;/span&gt; and drag on the section: a line follows the pointer, with its horizontal distance (km), its height difference (m, positive when the end is higher than the start) and its angle (degrees). Esc clears it. A plain click still drills a core.</source>
        <translation>Mantenga pulsada &lt;span class=&quot;ui&quot;&gt;Mayús&lt;/span&gt; y arrastre sobre la sección: una línea sigue al puntero, con su distancia horizontal (km), su diferencia de altura (m, positiva cuando el final está más alto que el inicio) y su ángulo (grados). Esc la borra. Un clic normal sigue perforando un testigo.</translation>
    </message>
    <message>
        <source>How far flows and avalanches run: H/L</source>
        <translation>Hasta dónde llegan los flujos y las avalanchas: H/L</translation>
    </message>
    <message>
        <source>How hard the bursts throw their particles. On an empty section choosing the kind sets it to %1. OK limits it to the range and shows it with two decimals. A Plinian strength below %2 makes a subplinian eruption.</source>
        <translation>Con qué fuerza lanzan los pulsos sus partículas. En una sección vacía, elegir el tipo la fija en %1. Aceptar la limita al rango y la muestra con dos decimales. Una intensidad pliniana inferior a %2 da una erupción subpliniana.</translation>
    </message>
    <message>
        <source>How real is it?</source>
        <translation>¿Hasta qué punto es real?</translation>
    </message>
    <message>
        <source>Hs&amp;uuml;, K. J. (%1). Catastrophic debris streams (sturzstroms) generated by rockfalls. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</source>
        <translation>Hs&amp;uuml;, K. J. (%1). Catastrophic debris streams (sturzstroms) generated by rockfalls. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>In Tovan a dome eruption first cuts a small crater at the vent through the older layers; its dike stops a little below the surface. Then thick, short flows heap up into a dome. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Silicic Lava&lt;/span&gt;; only the location is needed. The message line reads &quot;Dome (Silicic) Lava Eruption&quot;.</source>
        <translation>En Tovan, una erupción de domo abre primero un pequeño cráter en el centro de emisión a través de las capas más antiguas; su dique se detiene un poco por debajo de la superficie. Después, coladas gruesas y cortas se amontonan formando un domo. Use &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Lava silícea&lt;/span&gt;; solo hace falta la posición. La línea de mensajes dice &quot;Erupción de lava en domo (silícea)&quot;.</translation>
    </message>
    <message>
        <source>In Tovan an eruption column first rises over the vent and widens into a cone; at Normal speed it climbs for about three seconds. Then in every burst flow particles race out along the ground, speed up on downhill slopes, brake by friction, stop, and add to the deposit where they stop. An ash cloud billows above them, spreads under its ceiling and drifts with the wind. Each burst also lays a thin sheet: over all the ground its flows crossed in the first burst and from the sixth on, over a strip round the vent in between. The deposit drains into the low ground. How far the flows run is set by the &lt;a href=&quot;#Heim&quot;&gt;Heim coefficient&lt;/a&gt;. The message line reads &quot;Pyroclastic Flow/Surge Eruption&quot;. With &lt;span class=&quot;ui&quot;&gt;Static Eruption&lt;/span&gt; checked the flows run and come to rest but lay nothing.</source>
        <translation>En Tovan, primero se eleva una columna eruptiva sobre el centro de emisión y se ensancha en forma de cono; a velocidad Normal sube durante unos tres segundos. Después, en cada pulso, partículas de flujo salen disparadas a ras de suelo, se aceleran en las pendientes descendentes, se frenan por rozamiento, se detienen y se suman al depósito donde se detienen. Sobre ellas se hincha una nube de ceniza, que se extiende bajo su techo y deriva con el viento. Cada pulso deposita además una lámina delgada: sobre todo el terreno que cruzaron sus flujos en el primer pulso y a partir del sexto; en los pulsos intermedios, sobre una franja alrededor del centro de emisión. El depósito se acumula en las zonas bajas. La distancia que recorren los flujos la determina el &lt;a href=&quot;#Heim&quot;&gt;coeficiente de Heim&lt;/a&gt;. La línea de mensajes dice &quot;Erupción de flujo/oleada piroclástica&quot;. Con &lt;span class=&quot;ui&quot;&gt;Erupción estática&lt;/span&gt; marcada, los flujos corren y se detienen, pero no depositan nada.</translation>
    </message>
    <message>
        <source>In Tovan choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, select &lt;span class=&quot;ui&quot;&gt;Erosion&lt;/span&gt;, press OK and then &lt;span class=&quot;ui&quot;&gt;Erode&lt;/span&gt;. Erosion runs in cycles until you press Halt, each cycle smoothing the profile a little more widely; the cycle in progress when you press Halt still finishes. Material taken from the high ground is cut out of every layer it passes through; what fills the low ground is a new yellow sediment layer. Scoria, pumice, flow deposits, avalanche debris and sediment erode fastest, basaltic lava half as fast, dome lava twenty times more slowly, and diatreme fill not at all. The message line reads &quot;Erosion Interval&quot;.</source>
        <translation>En Tovan, elija &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Tectónica&lt;/span&gt;, seleccione &lt;span class=&quot;ui&quot;&gt;Erosión&lt;/span&gt;, pulse Aceptar y luego &lt;span class=&quot;ui&quot;&gt;Erosión&lt;/span&gt;. La erosión avanza en ciclos hasta que pulse Detener, y cada ciclo suaviza el perfil en una zona algo más amplia; el ciclo en curso al pulsar Detener se completa. El material que se quita de las zonas altas se arranca de cada capa que atraviesa; lo que rellena las zonas bajas es una nueva capa amarilla de sedimento. La escoria, la pumita, los depósitos de flujo, los escombros de avalancha y el sedimento se erosionan más deprisa; la lava basáltica, a la mitad de velocidad; la lava de domo, veinte veces más despacio, y el relleno de diatrema, nada en absoluto. La línea de mensajes dice &quot;Intervalo de erosión&quot;.</translation>
    </message>
    <message>
        <source>In Tovan choose &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Tectonic&lt;/span&gt;, select &lt;span class=&quot;ui&quot;&gt;Faulting&lt;/span&gt;, give the fault&apos;s location, throw (Magnitude) and dip, and press OK and then &lt;span class=&quot;ui&quot;&gt;Fault&lt;/span&gt;. Every layer on the down-thrown side is lowered by the throw. A fault with a dip other than %1 leans, so that the edge of the lowered block shifts sideways from layer to layer. The fault runs once and stops by itself; the activity panel counts the older layers down as they are put back in order. The message line reads &quot;Faulting Interval&quot;.</source>
        <translation>En Tovan, elija &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Tectónica&lt;/span&gt;, seleccione &lt;span class=&quot;ui&quot;&gt;Fallamiento&lt;/span&gt;, indique la posición de la falla, su salto (la casilla Salto) y su buzamiento, y pulse Aceptar y luego &lt;span class=&quot;ui&quot;&gt;Falla&lt;/span&gt;. Todas las capas del bloque hundido bajan en la medida del salto. Una falla con un buzamiento distinto de %1 está inclinada, de modo que el borde del bloque hundido se desplaza lateralmente de una capa a otra. La falla se ejecuta una vez y se detiene sola; el panel de actividad va contando las capas más antiguas a medida que se recolocan. La línea de mensajes dice &quot;Intervalo de fallamiento&quot;.</translation>
    </message>
    <message>
        <source>In Tovan each burst drives a column of white and grey pumice up from the vent, billowing sideways as it rises; it spreads into an umbrella cloud that drifts with the wind, and the pumice rains out of it onto the ground. Once the column has risen, the cloud drifts and the fallout comes down faster. After each burst the fall deposit mantles the ground: the first burst covers the whole area the fallout reached with a thin layer, the next few bursts thicken a band round the vent that widens from burst to burst, later bursts cover the whole area again, and wherever the fallout reaches farther than ever before it is thickened too. So the layer, in light cyan or light blue, is thickest at the vent and thins away from it, and farther downwind than upwind. Between bursts it is painted outward from the vent and the activity panel reads &quot;Dormant&quot;. A higher strength means a taller column, a wider spread and more particles. A strength below %1 is labelled &quot;Subplinian Eruption&quot;; %2 and above, &quot;Plinian (Pumice) Eruption&quot;. From %3 up the &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; box can be checked (see &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;).</source>
        <translation>En Tovan, cada pulso impulsa desde el centro de emisión una columna de pumita blanca y gris que se hincha lateralmente mientras sube; se extiende en una nube en forma de paraguas que deriva con el viento, y la pumita llueve de ella sobre el terreno. Una vez que la columna ha subido, la nube deriva y la caída desciende más deprisa. Después de cada pulso, el depósito de caída cubre el terreno: el primer pulso cubre con una capa delgada toda el área que alcanzó la caída, los pulsos siguientes engrosan una franja alrededor del centro de emisión que se ensancha de pulso en pulso, los pulsos posteriores vuelven a cubrir toda el área, y donde la caída llega más lejos que nunca también se engrosa. Así, la capa, en cian claro o azul claro, es más gruesa en el centro de emisión y se adelgaza al alejarse de él, y llega más lejos a favor del viento que contra el viento. Entre pulsos se pinta desde el centro de emisión hacia fuera y el panel de actividad dice &quot;Inactivo&quot;. Una intensidad mayor significa una columna más alta, una dispersión más amplia y más partículas. Una intensidad inferior a %1 se rotula &quot;Erupción subpliniana&quot;; de %2 en adelante, &quot;Erupción pliniana (pumita)&quot;. A partir de %3 se puede marcar la casilla &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; (véase &lt;a href=&quot;#Calderas&quot;&gt;calderas&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>In Tovan each burst sends two flow fronts out from the vent, one to each side. A front moves on while the ground ahead lies lower than the flow, so the lava follows the slopes and fills the hollows. Each burst lays a new skin over the flows of the bursts before it, which thickens the shield near the vent. After more than five bursts the summit sinks into a pit crater. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Basaltic Lava&lt;/span&gt;; only the location is needed. The message line then reads &quot;Hawaiian (Basaltic) Lava Eruption&quot;.</source>
        <translation>En Tovan, cada pulso envía dos frentes de colada desde el centro de emisión, uno hacia cada lado. Un frente avanza mientras el terreno que tiene delante esté más bajo que la colada, de modo que la lava sigue las pendientes y rellena las depresiones. Cada pulso deposita una nueva piel sobre las coladas de los pulsos anteriores, lo que engrosa el escudo cerca del centro de emisión. Tras más de cinco pulsos, la cima se hunde en un cráter de colapso. Use &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Lava basáltica&lt;/span&gt;; solo hace falta la posición. La línea de mensajes dice entonces &quot;Erupción de lava hawaiana (basáltica)&quot;.</translation>
    </message>
    <message>
        <source>In Tovan each burst throws a set of glowing clots from the vent (the &lt;b&gt;Particles&lt;/b&gt; box, up to %1). They fly in arcs, drifted by the wind, and cool as they go: yellow at first, then light red, red and grey, leaving trails; from the second burst on, some black dots wipe out bits of the older trails. Each clot lands as a brown dot and raises the ground where it lands, so burst after burst a scoria cone grows, leaning downwind. After each burst the loose scoria of the new layer slides until no slope is steeper than its angle of repose, and a small crater is cut at the vent. Between bursts the new layer is painted in green, outward from the vent, and the activity panel reads &quot;Dormant&quot;; during a burst it shows the phase and burst numbers, for example &quot;Phase: %2&amp;nbsp;&amp;nbsp;&amp;nbsp;Burst: %3&quot;. Successive cones alternate between dark and light green. A higher strength throws the clots faster, so they fly higher and farther and build a wider cone. Halt ends the eruption once the clots of the burst in flight are down. The message line reads &quot;Strombolian (Scoria) Eruption&quot;.</source>
        <translation>En Tovan, cada pulso lanza desde el centro de emisión un conjunto de grumos incandescentes (la casilla &lt;b&gt;Partículas&lt;/b&gt;, hasta %1). Vuelan en arcos, desviados por el viento, y se enfrían por el camino: primero amarillos, luego rojo claro, rojo y gris, dejando estelas; a partir del segundo pulso, algunos puntos negros borran trozos de las estelas anteriores. Cada grumo cae como un punto marrón y eleva el terreno donde cae, de modo que pulso a pulso crece un cono de escoria inclinado a favor del viento. Después de cada pulso, la escoria suelta de la nueva capa se desliza hasta que ninguna pendiente supera su ángulo de reposo, y se abre un pequeño cráter en el centro de emisión. Entre pulsos, la nueva capa se pinta de verde desde el centro de emisión hacia fuera, y el panel de actividad dice &quot;Inactivo&quot;; durante un pulso muestra los números de fase y de pulso, por ejemplo &quot;Fase: %2&amp;nbsp;&amp;nbsp;&amp;nbsp;Pulso: %3&quot;. Los conos sucesivos alternan entre verde oscuro y verde claro. Una intensidad mayor lanza los grumos más deprisa, de modo que vuelan más alto y más lejos y construyen un cono más ancho. Detener termina la erupción cuando han caído los grumos del pulso en vuelo. La línea de mensajes dice &quot;Erupción estromboliana (escoria)&quot;.</translation>
    </message>
    <message>
        <source>In Tovan you give the &lt;span class=&quot;ui&quot;&gt;Scarp Top&lt;/span&gt; (the head of the slide, usually near the summit) and the &lt;span class=&quot;ui&quot;&gt;Scarp Base&lt;/span&gt; (its foot on the flank) in kilometres, and the Heim coefficient. The slide moves from the top towards the base and beyond it. Material is cut out of the flank between the two and two parts in three of it are laid down, in white, in the lowest ground of the run-out zone. Grey dust marks the moving avalanche. The run-out stops where the ground rises above the energy line drawn from the summit at the slope of the Heim coefficient. The hollows fill first; then the avalanche builds a fan. The slide pauses %1 seconds after every sweep of the flank, at every speed, and ends by itself when the swept zone has shrunk; Halt ends it after the sweep in progress. It uses a Heim coefficient of at most %2 and at least %3. Use &lt;span class=&quot;ui&quot;&gt;Parameters &amp;gt; Sector Collapse&lt;/span&gt;; the Erupt button reads &quot;Collapse&quot; and each click runs one collapse. The message line reads &quot;Sector Collapse Eruption&quot;.</source>
        <translation>En Tovan se indican la &lt;span class=&quot;ui&quot;&gt;Cima escarpe&lt;/span&gt; (la cabecera del deslizamiento, normalmente cerca de la cima) y la &lt;span class=&quot;ui&quot;&gt;Base escarpe&lt;/span&gt; (su pie en el flanco) en kilómetros, y el coeficiente de Heim. El deslizamiento avanza desde la cima hacia la base y más allá. Se arranca material del flanco entre ambos puntos y dos tercios de él se depositan, en blanco, en las zonas más bajas de la zona de alcance. Un polvo gris marca la avalancha en movimiento. El alcance termina donde el terreno sube por encima de la línea de energía trazada desde la cumbre con la pendiente del coeficiente de Heim. Primero se rellenan las depresiones; después la avalancha construye un abanico. El deslizamiento hace una pausa de %1 segundos después de cada barrido del flanco, a cualquier velocidad, y termina solo cuando la zona barrida se ha reducido; Detener lo termina después del barrido en curso. Usa un coeficiente de Heim de %2 como máximo y de %3 como mínimo. Use &lt;span class=&quot;ui&quot;&gt;Parámetros &amp;gt; Colapso de sector&lt;/span&gt;; el botón Erupción pasa a decir &quot;Colapso&quot; y cada clic ejecuta un colapso. La línea de mensajes dice &quot;Erupción con colapso de sector&quot;.</translation>
    </message>
    <message>
        <source>In Tovan, check the &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; box of a Plinian eruption (strength %1 or more) or of a pyroclastic flow eruption (Heim coefficient %2 or less), and choose the style in the &lt;span class=&quot;ui&quot;&gt;Caldera Style&lt;/span&gt; list. During the eruption a block of the whole layer stack sinks under the vent along ring faults, a little with every burst, and for the first bursts its walls are cut back: a Mazama-type block is narrow and steep-walled, a Valles-type block about %3 km across at full strength; at the end the older layers are cut down where the caldera floor lies below them, and the activity panel shows &quot;(Collapsing)&quot;. A Mazama-type caldera needs a cone: the ground at the vent must stand at least %4 m higher than the ground %5 km away on at least one side. Otherwise OK says &quot;Composite cone structure not found for Mazama Type, using Valles Type&quot; and makes a Valles-type caldera. The message line reads, for example, &quot;Caldera Plinian Eruption (Mazama Type)&quot; or &quot;Caldera Ignimbrite Eruption (Valles Type)&quot;.</source>
        <translation>En Tovan, marque la casilla &lt;span class=&quot;ui&quot;&gt;Caldera&lt;/span&gt; de una erupción pliniana (intensidad %1 o más) o de una erupción de flujo piroclástico (coeficiente de Heim %2 o menos), y elija el tipo en la lista &lt;span class=&quot;ui&quot;&gt;Tipo de caldera&lt;/span&gt;. Durante la erupción, un bloque de toda la pila de capas se hunde bajo el centro de emisión a lo largo de fallas anulares, un poco con cada pulso, y durante los primeros pulsos sus paredes retroceden: un bloque de tipo Mazama es estrecho y de paredes empinadas; uno de tipo Valles mide unos %3 km de diámetro a intensidad máxima; al final, las capas más antiguas se recortan donde el fondo de la caldera queda por debajo de ellas, y el panel de actividad muestra &quot;(Hundimiento)&quot;. Una caldera de tipo Mazama necesita un cono: el terreno en el centro de emisión debe estar al menos %4 m más alto que el terreno situado a %5 km, al menos por un lado. Si no, Aceptar avisa &quot;No se encontró un cono compuesto para el tipo Mazama; se usa el tipo Valles&quot; y crea una caldera de tipo Valles. La línea de mensajes dice, por ejemplo, &quot;Erupción pliniana con caldera (Tipo Mazama)&quot; o &quot;Erupción ignimbrítica con caldera (Tipo Valles)&quot;.</translation>
    </message>
    <message>
        <source>In Tovan, check the &lt;span class=&quot;ui&quot;&gt;Diatreme&lt;/span&gt; box of a weak Strombolian eruption (strength %1 or less). The eruption first blasts out a funnel-shaped crater down to the datum, through the older layers; while it digs, the clots that land do not build anything. Then the falling scoria refills it, drawn in magenta, and once the pipe is full to just below the old ground, a new layer opens and a green cone builds on top. The message line reads &quot;Diatreme Eruption&quot;. Erosion in Tovan never wears away diatreme fill.</source>
        <translation>En Tovan, marque la casilla &lt;span class=&quot;ui&quot;&gt;Diatrema&lt;/span&gt; de una erupción estromboliana débil (intensidad %1 o menos). La erupción excava primero un cráter en forma de embudo hasta el nivel de referencia, a través de las capas más antiguas; mientras excava, los grumos que caen no construyen nada. Después la escoria que cae lo rellena, dibujada en magenta, y cuando el conducto está lleno hasta justo por debajo del antiguo terreno, se abre una nueva capa y encima se construye un cono verde. La línea de mensajes dice &quot;Erupción de diatrema&quot;. En Tovan, la erosión nunca desgasta el relleno de diatrema.</translation>
    </message>
    <message>
        <source>In the &lt;b&gt;boreholes&lt;/b&gt; level the section is covered: you see the landscape, and below the ground only the cores you drill, a narrow strip each. You may drill as many cores as the exercise allows (the window says how many are left); only the units your cores meet are listed, and a fault is met by a core within %1 km of its trace. Export Picture draws the section as you see it, under its cover; Print is disabled, since it would show what the cover hides.</source>
        <translation>En el nivel &lt;b&gt;sondeos&lt;/b&gt; la sección está tapada: se ve el paisaje y, bajo el terreno, solo los testigos que se perforan, una franja estrecha cada uno. Se pueden perforar tantos testigos como permita el ejercicio (la ventana indica cuántos quedan); solo se listan las unidades que encuentran los testigos, y un testigo encuentra una falla si está a menos de %1 km de su traza. Exportar imagen dibuja la sección tal como se ve, bajo su cubierta; Imprimir está desactivado, ya que mostraría lo que la cubierta oculta.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Large collapse of the same dome (%1 km&amp;sup2; cut)</source>
        <translation>Colapso grande del mismo domo (%1 km&amp;sup2; cortados)</translation>
    </message>
    <message>
        <source>Lava flows and a dome cut by a fault</source>
        <translation>Coladas de lava y un domo cortados por una falla</translation>
    </message>
    <message>
        <source>Layer Boundaries</source>
        <translation>Límites de capas</translation>
    </message>
    <message>
        <source>Legend caption</source>
        <translation>Rótulo de la leyenda</translation>
    </message>
    <message>
        <source>Lets a &lt;a href=&quot;#Calderas&quot;&gt;caldera&lt;/a&gt; sink under the vent during the eruption. Checking it shows the Caldera Style list. Greyed out outside its range.</source>
        <translation>Hace que una &lt;a href=&quot;#Calderas&quot;&gt;caldera&lt;/a&gt; se hunda bajo la boca durante la erupción. Al marcarla se muestra la lista Tipo de caldera. En gris fuera de su rango.</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Lo produce</translation>
    </message>
    <message>
        <source>Many volcanoes stand where the crust is being pulled apart, in rifts such as Iceland or the East African Rift. There the crust breaks along &lt;i&gt;normal faults&lt;/i&gt;: the block above a sloping fault plane slides down relative to the block below it. The vertical offset is the &lt;i&gt;throw&lt;/i&gt;; the angle of the fault plane is its &lt;i&gt;dip&lt;/i&gt;. Every layer cut by the fault is offset by the same amount, so a fault shows as a step in the ground and a matching step in each layer beneath.</source>
        <translation>Muchos volcanes se alzan donde la corteza se está separando, en rifts como Islandia o el Rift de África Oriental. Allí la corteza se rompe a lo largo de &lt;i&gt;fallas normales&lt;/i&gt;: el bloque situado sobre un plano de falla inclinado desciende con respecto al bloque situado debajo. El desplazamiento vertical es el &lt;i&gt;salto&lt;/i&gt;; el ángulo del plano de falla es su &lt;i&gt;buzamiento&lt;/i&gt;. Todas las capas cortadas por la falla se desplazan la misma cantidad, de modo que una falla se ve como un escalón en el terreno y un escalón correspondiente en cada capa inferior.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Menu item</source>
        <translation>Elemento de menú</translation>
    </message>
    <message>
        <source>Message line after OK</source>
        <translation>Línea de mensajes tras Aceptar</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>More particles lay more material per burst and draw more slowly. Typing a strength or Heim coefficient fills in a count between %1 and %2 to match it (for Strombolian eruptions, %3 times the strength). You may type your own count afterwards; OK reduces a count above %4 to %5 and refuses one below %6 with &quot;Please enter a valid particle count&quot;.</source>
        <translation>Más partículas depositan más material por pulso y se dibujan más despacio. Al escribir una intensidad o un coeficiente de Heim se rellena un número entre %1 y %2 acorde con él (para las erupciones estrombolianas, %3 veces la intensidad). Después se puede escribir un número propio; Aceptar reduce un número superior a %4 a %5 y rechaza uno inferior a %6 con &quot;Introduzca un valor válido para el número de partículas&quot;.</translation>
    </message>
    <message>
        <source>OK turns anything but &quot;Mazama Type&quot; into &quot;Valles Type&quot;, and a Mazama type without a cone at the vent into a Valles type.</source>
        <translation>Aceptar convierte cualquier valor que no sea &quot;Tipo Mazama&quot; en &quot;Tipo Valles&quot;, y un tipo Mazama sin cono en la boca en un tipo Valles.</translation>
    </message>
    <message>
        <source>Once the section holds more than %1 layers, a turn starts with a fault one time in five; once it holds more than %2 layers, it starts with a spell of erosion one time in ten.</source>
        <translation>Cuando la sección tiene más de %1 capas, un turno empieza con una falla una vez de cada cinco; cuando tiene más de %2 capas, empieza con un periodo de erosión una vez de cada diez.</translation>
    </message>
    <message>
        <source>One Erupt and one Halt make one layer. Press Erupt again to add another layer of the same kind with the same values, or choose new parameters. &lt;span class=&quot;ui&quot;&gt;Close&lt;/span&gt; on the panel puts the legend back; the values you confirmed with OK stay in force and Erupt keeps its state.</source>
        <translation>Cada Erupción seguida de un Detener forma una capa. Pulse Erupción otra vez para añadir otra capa del mismo tipo con los mismos valores, o elija parámetros nuevos. &lt;span class=&quot;ui&quot;&gt;Cerrar&lt;/span&gt;, en el panel, vuelve a mostrar la leyenda; los valores que confirmó con Aceptar siguen vigentes y Erupción conserva su estado.</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Tramas</translation>
    </message>
    <message>
        <source>Plinian</source>
        <translation>Pliniana</translation>
    </message>
    <message>
        <source>Plinian, Pyroclastic Flow/Surge</source>
        <translation>Pliniana, Flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Plinian, strength %1, six bursts, no wind</source>
        <translation>Pliniana, intensidad %1, seis pulsos, sin viento</translation>
    </message>
    <message>
        <source>Pliny the Younger described the eruption of Vesuvius in AD %1 that buried Pompeii; such eruptions carry his name. Silicic magma rich in gas froths into pumice and shatters into ash in the vent, and the mixture rushes out at hundreds of metres per second. It draws in air, heats it, becomes lighter than the air around it and rises as a convecting &lt;i&gt;eruption column&lt;/i&gt;, %2 to more than %3 km high. Where the column has the same density as the air around it, it spreads sideways as an &lt;i&gt;umbrella cloud&lt;/i&gt;, which the wind carries away. Pumice and ash rain out of the cloud. The column of Pinatubo (Philippines) in %4 rose about %5 km. Weaker eruptions of the same kind, with lower columns, are called &lt;i&gt;subplinian&lt;/i&gt;.</source>
        <translation>Plinio el Joven describió la erupción del Vesubio del año %1 d. C. que sepultó Pompeya; estas erupciones llevan su nombre. El magma silíceo rico en gas se convierte en espuma de pumita y se fragmenta en ceniza en el conducto, y la mezcla sale a cientos de metros por segundo. Aspira aire, lo calienta, se vuelve más ligera que el aire que la rodea y asciende como una &lt;i&gt;columna eruptiva&lt;/i&gt; convectiva de %2 a más de %3 km de altura. Donde la columna alcanza la misma densidad que el aire que la rodea, se extiende lateralmente como una &lt;i&gt;nube en forma de paraguas&lt;/i&gt;, que el viento se lleva. De la nube llueven pumita y ceniza. La columna del Pinatubo (Filipinas) en %4 se elevó unos %5 km. Las erupciones más débiles del mismo tipo, con columnas más bajas, se llaman &lt;i&gt;subplinianas&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Porter, S. C. (%1). Distribution, morphology, and size frequency of cinder cones on Mauna Kea volcano, Hawaii. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</source>
        <translation>Porter, S. C. (%1). Distribution, morphology, and size frequency of cinder cones on Mauna Kea volcano, Hawaii. Geological Society of America Bulletin %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Puts the colour legend back in place of the parameter panel. The chosen eruption stays chosen; choose its menu item again to get its panel back.</source>
        <translation>Vuelve a poner la leyenda de colores en lugar del panel de parámetros. La erupción elegida sigue elegida; elija de nuevo su opción de menú para recuperar su panel.</translation>
    </message>
    <message>
        <source>Pyle, D. M. (%1). The thickness, volume and grainsize of tephra fall deposits. Bulletin of Volcanology %2, %3&amp;ndash;%4.</source>
        <translation>Pyle, D. M. (%1). The thickness, volume and grainsize of tephra fall deposits. Bulletin of Volcanology %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Pyroclastic Flow/Surge</source>
        <translation>Flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Pyroclastic flow on flat ground</source>
        <translation>Flujo piroclástico sobre terreno llano</translation>
    </message>
    <message>
        <source>R&amp;sup2;</source>
        <translation>R&amp;sup2;</translation>
    </message>
    <message>
        <source>Real pyroclastic density currents have H/L from about %1 for the most mobile to about %2 (Sheridan %3; Hayashi and Self %4). Real avalanches run farther, for their drop, the larger they are: the debris avalanche of Mount St Helens in %5, about %6 km&amp;sup3;, ran about %7 km (Glicken %8), and large avalanches reach H/L of %9 and less (Hs&amp;uuml; %10; Siebert %11).</source>
        <translation>Las corrientes de densidad piroclásticas reales tienen un H/L que va de unos %1 para las más móviles a unos %2 (Sheridan %3; Hayashi y Self %4). Las avalanchas reales llegan más lejos, para su caída, cuanto mayores son: la avalancha de escombros del Mount St Helens en %5, de unos %6 km&amp;sup3;, recorrió unos %7 km (Glicken %8), y las grandes avalanchas alcanzan H/L de %9 o menos (Hs&amp;uuml; %10; Siebert %11).</translation>
    </message>
    <message>
        <source>Real volcanoes</source>
        <translation>Volcanes reales</translation>
    </message>
    <message>
        <source>Redraws the section from the model: it clears the trails of particles, clouds and dust and shows exactly the layers that were laid down.</source>
        <translation>Vuelve a dibujar la sección a partir del modelo: borra los rastros de partículas, nubes y polvo y muestra exactamente las capas depositadas.</translation>
    </message>
    <message>
        <source>Rowland, S. K. and Garbeil, H. (%1). Slopes of oceanic basalt volcanoes. In: Remote Sensing of Active Volcanism, AGU Geophysical Monograph %2, %3&amp;ndash;%4.</source>
        <translation>Rowland, S. K. y Garbeil, H. (%1). Slopes of oceanic basalt volcanoes. En: Remote Sensing of Active Volcanism, AGU Geophysical Monograph %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Run (measured)</source>
        <translation>Recorrido (medido)</translation>
    </message>
    <message>
        <source>Scoria cone (%1 Strombolian bursts)</source>
        <translation>Cono de escoria (%1 pulsos estrombolianos)</translation>
    </message>
    <message>
        <source>Screen Refresh</source>
        <translation>Refresco de pantalla</translation>
    </message>
    <message>
        <source>Sector Collapse</source>
        <translation>Colapso de sector</translation>
    </message>
    <message>
        <source>Sector Collapse and Tectonic are greyed out while the section is empty: there is nothing yet to collapse, fault or erode. A collapse runs once per click of its button, which reads &quot;Collapse&quot;; a fault runs once and stops by itself; erosion runs until Halt.</source>
        <translation>Colapso de sector y Tectónica están desactivados mientras la sección está vacía: todavía no hay nada que pueda sufrir un colapso, una falla o la erosión. Un colapso se ejecuta una vez por cada clic en su botón, que dice &quot;Colapso&quot;; una falla se ejecuta una vez y se detiene sola; la erosión continúa hasta Detener.</translation>
    </message>
    <message>
        <source>Sector collapse is never chosen automatically.</source>
        <translation>El colapso de sector nunca se elige automáticamente.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Faulting&lt;/b&gt; or &lt;b&gt;Erosion&lt;/b&gt; first; OK stays greyed out until one is selected. The Erupt button then reads &quot;Fault&quot; or &quot;Erode&quot;. OK sets the message line to &quot;Faulting Interval&quot; or &quot;Erosion Interval&quot; and enables the button. Of the fault boxes OK checks only the Magnitude; the boxes are read when the fault runs.</source>
        <translation>Seleccione primero &lt;b&gt;Fallamiento&lt;/b&gt; o &lt;b&gt;Erosión&lt;/b&gt;; Aceptar sigue en gris hasta que se selecciona uno de los dos. El botón Erupción pasa entonces a decir &quot;Falla&quot; o &quot;Erosión&quot;. Aceptar pone en la línea de mensajes &quot;Intervalo de fallamiento&quot; o &quot;Intervalo de erosión&quot; y activa el botón. De las casillas de la falla, Aceptar solo comprueba la de Salto; las casillas se leen cuando se ejecuta la falla.</translation>
    </message>
    <message>
        <source>Sets the gravity under which the particles of Strombolian, Plinian and pyroclastic eruptions move. The bottom bar shows the choice.</source>
        <translation>Fija la gravedad bajo la que se mueven las partículas de las erupciones estrombolianas, plinianas y piroclásticas. La barra inferior muestra la elección.</translation>
    </message>
    <message>
        <source>Sheridan, M. F. (%1). Emplacement of pyroclastic flows: a review. Geological Society of America Special Paper %2, %3&amp;ndash;%4.</source>
        <translation>Sheridan, M. F. (%1). Emplacement of pyroclastic flows: a review. Geological Society of America Special Paper %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>Shows every menu, panel, status text and message, and this help, in English, Spanish (Español) or French (Français). Tovan starts in the desktop&apos;s language, then in the one last chosen. The help&apos;s pictures and figures are the same in every language. The words of &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; scripts (and the names of the items they choose, such as &lt;code&gt;mnuPatterns&lt;/code&gt;) stay English, and so do the history and exercise files; a script prints in English unless it asks for a language with &lt;code&gt;language es&lt;/code&gt; or &lt;code&gt;language fr&lt;/code&gt;.</source>
        <translation>Muestra todos los menús, paneles, textos de estado y mensajes, y esta ayuda, en inglés (English), español o francés (Français). Tovan se inicia en el idioma del escritorio y, después, en el último elegido. Las imágenes y figuras de la ayuda son las mismas en todos los idiomas. Las palabras de los scripts de &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; (y los nombres de las opciones que eligen, como &lt;code&gt;mnuPatterns&lt;/code&gt;) quedan en inglés, igual que los archivos de historia y de ejercicio; un script escribe en inglés salvo que pida un idioma con &lt;code&gt;language es&lt;/code&gt; o &lt;code&gt;language fr&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Siebert, L. (%1). Large volcanic debris avalanches: characteristics of source areas, deposits, and associated eruptions. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</source>
        <translation>Siebert, L. (%1). Large volcanic debris avalanches: characteristics of source areas, deposits, and associated eruptions. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>Silicic Lava</source>
        <translation>Lava silícea</translation>
    </message>
    <message>
        <source>Silicic dome (%1 bursts of dome lava)</source>
        <translation>Domo silíceo (%1 pulsos de lava de domo)</translation>
    </message>
    <message>
        <source>Silicic lavas (dacite and rhyolite, about %1 to %2 percent silica) are cooler, roughly %3 to %4 &amp;deg;C, and millions of times stiffer than basalt. They squeeze out of the vent like toothpaste and pile up into a steep-sided &lt;i&gt;lava dome&lt;/i&gt; a few hundred metres high, moving only metres a day. Mount St Helens grew domes of this kind from %5 to %6 and again from %7 to %8. The front of a growing dome often breaks off and falls as a hot avalanche of blocks and ash: a small pyroclastic flow.</source>
        <translation>Las lavas silíceas (dacita y riolita, con entre un %1 y un %2 por ciento de sílice, aproximadamente) son más frías, de unos %3 a %4 &amp;deg;C, y millones de veces más viscosas que el basalto. Salen del centro de emisión como la pasta de dientes del tubo y se amontonan en un &lt;i&gt;domo de lava&lt;/i&gt; de paredes empinadas y unos cientos de metros de altura, que avanza solo unos metros al día. El Mount St Helens formó domos de este tipo de %5 a %6 y de nuevo de %7 a %8. El frente de un domo en crecimiento a menudo se desprende y cae como una avalancha caliente de bloques y ceniza: un pequeño flujo piroclástico.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Small collapse of a dome (%1 km&amp;sup2; of section cut)</source>
        <translation>Colapso pequeño de un domo (%1 km&amp;sup2; de sección cortados)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Started with the &quot;a&quot; switch (see &lt;a href=&quot;#Starting&quot;&gt;starting the program&lt;/a&gt;), the automatic mode begins by itself as soon as the window opens.</source>
        <translation>Si se inicia con el modificador &quot;a&quot; (véase &lt;a href=&quot;#Starting&quot;&gt;iniciar el programa&lt;/a&gt;), el modo automático empieza solo en cuanto se abre la ventana.</translation>
    </message>
    <message>
        <source>Static Eruption</source>
        <translation>Erupción estática</translation>
    </message>
    <message>
        <source>Strombolian</source>
        <translation>Estromboliana</translation>
    </message>
    <message>
        <source>Strombolian, Plinian</source>
        <translation>Estromboliana, Pliniana</translation>
    </message>
    <message>
        <source>Strombolian, Plinian, Pyroclastic Flow/Surge</source>
        <translation>Estromboliana, Pliniana, Flujo/oleada piroclástica</translation>
    </message>
    <message>
        <source>Tectonic steps: &lt;a href=&quot;#Faulting&quot;&gt;faulting&lt;/a&gt;, &lt;a href=&quot;#Erosion&quot;&gt;erosion&lt;/a&gt;</source>
        <translation>Pasos tectónicos: &lt;a href=&quot;#Faulting&quot;&gt;fallamiento&lt;/a&gt;, &lt;a href=&quot;#Erosion&quot;&gt;erosión&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The &lt;a href=&quot;#Heim&quot;&gt;Heim coefficient&lt;/a&gt; of the flows: the smaller, the farther they run. On an empty section choosing the kind sets it to %1; a value above %2 is replaced by %3. OK limits it to the range and shows it with two decimals.</source>
        <translation>El &lt;a href=&quot;#Heim&quot;&gt;coeficiente de Heim&lt;/a&gt; de los flujos: cuanto menor, más lejos llegan. En una sección vacía, elegir el tipo lo fija en %1; un valor superior a %2 se sustituye por %3. Aceptar lo limita al rango y lo muestra con dos decimales.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Exercise&lt;/b&gt; window beside the section lists the units, youngest at the top. Drag a unit to its place, or choose it and press &lt;span class=&quot;ui&quot;&gt;Move Up&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;Move Down&lt;/span&gt; (&lt;b&gt;Ctrl+Up&lt;/b&gt; and &lt;b&gt;Ctrl+Down&lt;/b&gt;). For an eruption&apos;s deposit you may also mark where its vent was: choose the unit, press &lt;span class=&quot;ui&quot;&gt;Mark Vent&lt;/span&gt;, then click the section there (or choose the column with the keys and press &lt;b&gt;Space&lt;/b&gt;). &lt;span class=&quot;ui&quot;&gt;Check&lt;/span&gt; (also &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Check&lt;/span&gt;) grades the reading:</source>
        <translation>La ventana &lt;b&gt;Ejercicio&lt;/b&gt;, junto a la sección, lista las unidades, la más reciente arriba. Arrastre una unidad a su lugar, o elíjala y pulse &lt;span class=&quot;ui&quot;&gt;Subir&lt;/span&gt; y &lt;span class=&quot;ui&quot;&gt;Bajar&lt;/span&gt; (&lt;b&gt;Ctrl+Arriba&lt;/b&gt; y &lt;b&gt;Ctrl+Abajo&lt;/b&gt;). Para el depósito de una erupción también puede marcar dónde estaba su boca: elija la unidad, pulse &lt;span class=&quot;ui&quot;&gt;Marcar boca&lt;/span&gt; y haga clic en ese punto de la sección (o elija la columna con las teclas y pulse &lt;b&gt;Espacio&lt;/b&gt;). &lt;span class=&quot;ui&quot;&gt;Comprobar&lt;/span&gt; (también &lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Comprobar&lt;/span&gt;) califica la lectura:</translation>
    </message>
    <message>
        <source>The &lt;b&gt;time view&lt;/b&gt; draws the history as a chronostratigraphic (or Wheeler) diagram, on the section&apos;s distance axis: one row for each event, the oldest at the bottom and the newest at the top, and in each row what that event laid down at each distance. A deposit that is still in the section is drawn in its layer&apos;s colour, full; where a later crater, caldera, collapse, erosion or fault took it away, it is drawn pale and hatched. A line across the middle of a row marks the ground that an eruption&apos;s crater or caldera, a collapse or erosion removed, and an upright bar marks where a fault cut the ground. &lt;span class=&quot;ui&quot;&gt;View &amp;gt; Time View&lt;/span&gt; opens it in a window under the section, as wide as the section, so that its distances stand under the section&apos;s; its &lt;span class=&quot;ui&quot;&gt;Export&lt;/span&gt; button saves it as a PNG or SVG picture, on black or on white, and &lt;span class=&quot;ui&quot;&gt;Print&lt;/span&gt; prints it. (The script runner, &lt;code&gt;tovan-batch&lt;/code&gt;, draws it too, with its &lt;code&gt;timeview&lt;/code&gt; action.) When a history is read with its file, Tovan makes again what each event did by running the history once more, unseen, from where it began: the empty section, or the file it began with (&quot;Opened NAME&quot;) when that file lies beside the one read. Where it cannot know (that file is not at hand as it was), and for an event a re-run skipped, the row says so in words.</source>
        <translation>La &lt;b&gt;vista temporal&lt;/b&gt; dibuja la historia como un diagrama cronoestratigráfico (o de Wheeler), sobre el eje de distancias de la sección: una fila por cada evento, el más antiguo abajo y el más reciente arriba, y en cada fila lo que ese evento depositó a cada distancia. Un depósito que sigue en la sección se dibuja con el color de su capa, lleno; donde un cráter, una caldera, un colapso, una erosión o una falla posteriores lo eliminaron, se dibuja pálido y rayado. Una línea a lo largo del centro de una fila marca el terreno que eliminaron el cráter o la caldera de una erupción, un colapso o la erosión, y una barra vertical marca dónde una falla cortó el terreno. &lt;span class=&quot;ui&quot;&gt;Ver &amp;gt; Vista temporal&lt;/span&gt; la abre en una ventana bajo la sección, tan ancha como la sección, de modo que sus distancias quedan bajo las de la sección; su botón &lt;span class=&quot;ui&quot;&gt;Exportar&lt;/span&gt; la guarda como imagen PNG o SVG, sobre negro o sobre blanco, e &lt;span class=&quot;ui&quot;&gt;Imprimir&lt;/span&gt; la imprime. (El ejecutor de scripts, &lt;code&gt;tovan-batch&lt;/code&gt;, también la dibuja, con su acción &lt;code&gt;timeview&lt;/code&gt;.) Cuando se lee una historia con su archivo, Tovan rehace lo que hizo cada evento ejecutando de nuevo la historia, sin mostrarla, desde donde empezó: la sección vacía, o el archivo con el que empezó (&quot;Archivo abierto: NOMBRE&quot;) cuando ese archivo está junto al leído. Donde no puede saberlo (ese archivo ya no está disponible tal como era), y para un evento que una nueva ejecución omitió, la fila lo indica con palabras.</translation>
    </message>
    <message>
        <source>The Heim coefficient is the height a landslide or flow falls, H, divided by the distance it runs, L: H/L. Draw a straight line that falls from the starting point at this slope: the &lt;i&gt;energy line&lt;/i&gt;. Wherever the ground lies below the line, the moving mass still has speed to spare, and the gap between line and ground measures how fast it goes. Where the ground rises to meet the line, the mass stops. A small Heim coefficient means a gentle energy line and a long run. A rock fall of a few boulders has a Heim coefficient near %1, the slope of a scree. Small block-and-ash flows from collapsing domes have about %2 to %3. Large pumice flows and large volcanic debris avalanches have %4 or less and can run for tens of kilometres.</source>
        <translation>El coeficiente de Heim es la altura que desciende un deslizamiento o un flujo, H, dividida por la distancia que recorre, L: H/L. Trace una línea recta que baje desde el punto de partida con esa pendiente: la &lt;i&gt;línea de energía&lt;/i&gt;. Allí donde el terreno queda por debajo de la línea, la masa en movimiento aún tiene velocidad de sobra, y la distancia entre la línea y el terreno indica lo deprisa que va. Donde el terreno sube hasta alcanzar la línea, la masa se detiene. Un coeficiente de Heim pequeño significa una línea de energía suave y un recorrido largo. Un desprendimiento de unos pocos bloques tiene un coeficiente de Heim cercano a %1, la pendiente de un canchal. Los pequeños flujos de bloques y ceniza de domos que se desploman tienen entre %2 y %3. Los grandes flujos de pumita y las grandes avalanchas de escombros volcánicas tienen %4 o menos y pueden recorrer decenas de kilómetros.</translation>
    </message>
    <message>
        <source>The Heim coefficient of the avalanche. Choosing the kind replaces a value above %1 by %2. A value of %3 or more brings the warning &quot;If Heim Coef. too large, avalanche may unrealistic!&quot; once you have finished typing it (Enter, leaving the box, or OK); the collapse itself uses at most %4 and at least %5.</source>
        <translation>El coeficiente de Heim de la avalancha. Elegir el tipo sustituye un valor superior a %1 por %2. Un valor de %3 o más hace aparecer el aviso &quot;Si el coef. de Heim es demasiado grande, la avalancha puede resultar poco realista.&quot; en cuanto se termina de escribir (Intro, salir de la casilla o Aceptar); el colapso en sí usa como máximo %4 y como mínimo %5.</translation>
    </message>
    <message>
        <source>The core is the column as the section draws it. Where a crater cut into older layers and a later eruption filled it, the fill shows inside the older layers, and so it does in the core: an older layer can appear twice, above and below the fill. Where a caldera sank below the datum and was filled only part way, the blue strip shows above the fill, and the core has a Basement row there too. There is one core window: a click elsewhere moves it to the new column. It follows the section: after a run, an Undo, a New or an Open it shows its column as it now is.</source>
        <translation>El testigo es la columna tal como la dibuja la sección. Donde un cráter cortó capas más antiguas y una erupción posterior lo rellenó, el relleno aparece dentro de las capas más antiguas, y así aparece también en el testigo: una capa más antigua puede aparecer dos veces, por encima y por debajo del relleno. Donde una caldera se hundió por debajo del nivel de referencia y solo se rellenó en parte, la franja azul aparece por encima del relleno, y el testigo también tiene ahí una fila de Basamento. Hay una sola ventana de testigo: un clic en otro lugar la traslada a la nueva columna. La ventana sigue a la sección: después de una ejecución, de Deshacer, de Nuevo o de Abrir, muestra su columna tal como está ahora.</translation>
    </message>
    <message>
        <source>The fall deposit is thickest and coarsest near the vent and thins away from it. The biggest pumice falls out first, close to the column, and the cloud spreads over a wider and wider area as it travels, so each square kilometre farther out receives less. The deposit thins more slowly downwind than upwind. Because it falls from the sky, it drapes the land like snow, with almost the same thickness on ridges as in valleys. That is how geologists tell a fall deposit from a flow deposit, which is thick in the valleys and thin on the ridges.</source>
        <translation>El depósito de caída es más grueso y de grano más grueso cerca del centro de emisión y se adelgaza al alejarse de él. La pumita más grande cae primero, cerca de la columna, y la nube se extiende sobre un área cada vez mayor a medida que avanza, de modo que cada kilómetro cuadrado más alejado recibe menos. El depósito se adelgaza más despacio a favor del viento que contra el viento. Como cae del cielo, cubre el terreno como la nieve, con casi el mismo espesor en las crestas que en los valles. Así distinguen los geólogos un depósito de caída de un depósito de flujo, que es grueso en los valles y delgado en las crestas.</translation>
    </message>
    <message>
        <source>The foot of the failing flank; the slide runs from the top towards it and beyond. OK refuses a value outside the range with &quot;Please enter a valid scarp base location&quot;.</source>
        <translation>El pie del flanco que se desploma; el deslizamiento va desde la cima hacia él y más allá. Aceptar rechaza un valor fuera del rango con &quot;Introduzca un valor válido para la posición de la base del escarpe&quot;.</translation>
    </message>
    <message>
        <source>The history is always written at Normal speed, Earth gravity and a speed calibration of %1, whatever the Options say and however fast the machine is, so the same seed gives the same exercise everywhere; the Options are left as they were. A history that leaves fewer than two thirds of its deposits in sight is drawn again from the next seed (the same next seed on every machine).</source>
        <translation>La historia se escribe siempre a velocidad normal, con gravedad terrestre y una calibración de velocidad de %1, digan lo que digan las Opciones y sea cual sea la rapidez de la máquina, de modo que la misma semilla da el mismo ejercicio en todas partes; las Opciones quedan como estaban. Una historia que deja a la vista menos de dos tercios de sus depósitos se vuelve a sortear a partir de la semilla siguiente (la misma semilla siguiente en todas las máquinas).</translation>
    </message>
    <message>
        <source>The island volcano Stromboli, north of Sicily, has erupted in the same way for more than two thousand years. Large bubbles of gas rise through basaltic magma and burst at the surface every few minutes, each burst throwing out clots of glowing magma. The clots fly on ballistic paths, like thrown stones, and cool from yellow-white to red to black on the way. They land as &lt;i&gt;scoria&lt;/i&gt; (frothy, cindery rock), &lt;i&gt;lapilli&lt;/i&gt; (%1 to %2 mm) and &lt;i&gt;bombs&lt;/i&gt; (larger than %3 mm). The scoria piles up around the vent into a &lt;i&gt;scoria cone&lt;/i&gt; (cinder cone) with a crater on top. Loose scoria cannot stand steeper than its angle of repose, so the cone&apos;s flanks stand at about %4 to %5 degrees. Wind carries the smaller clots downwind, so cones grow lopsided. The cone of Par&amp;iacute;cutin in Mexico grew from a cornfield to over %6 m between %7 and %8.</source>
        <translation>El volcán insular Estrómboli, al norte de Sicilia, lleva más de dos mil años en erupción de la misma manera. Grandes burbujas de gas ascienden por el magma basáltico y estallan en la superficie cada pocos minutos, y cada estallido lanza grumos de magma incandescente. Los grumos vuelan en trayectorias balísticas, como piedras lanzadas, y por el camino se enfrían pasando del blanco amarillento al rojo y al negro. Caen como &lt;i&gt;escoria&lt;/i&gt; (roca espumosa y porosa, como la carbonilla), &lt;i&gt;lapilli&lt;/i&gt; (de %1 a %2 mm) y &lt;i&gt;bombas&lt;/i&gt; (de más de %3 mm). La escoria se acumula alrededor del centro de emisión formando un &lt;i&gt;cono de escoria&lt;/i&gt; (cono de cenizas) con un cráter en la cima. La escoria suelta no puede sostenerse con más pendiente que su ángulo de reposo, por lo que los flancos del cono tienen unos %4 a %5 grados. El viento arrastra los grumos más pequeños a favor del viento, así que los conos crecen asimétricos. El cono del Par&amp;iacute;cutin, en México, creció desde un maizal hasta más de %6 m entre %7 y %8.</translation>
    </message>
    <message>
        <source>The measuring line</source>
        <translation>La línea de medida</translation>
    </message>
    <message>
        <source>The mobility of a flow or an avalanche is told by H/L, the drop from its source to the far end of its deposit over the distance (the slope of the energy line). The program&apos;s pyroclastic flows and sector collapses both run on the energy line of the Heim coefficient you give. A flow&apos;s line starts above its vent at the height its fastest flow would have fallen from to reach its launch speed (the top of the column&apos;s collapse); a collapse&apos;s at its summit.</source>
        <translation>La movilidad de un flujo o de una avalancha se expresa con H/L, la caída desde su fuente hasta el extremo más lejano de su depósito dividida por la distancia (la pendiente de la línea de energía). Los flujos piroclásticos y los colapsos de sector del programa recorren ambos la línea de energía del coeficiente de Heim que se les da. La línea de un flujo empieza sobre su boca, a la altura desde la que su flujo más rápido tendría que haber caído para alcanzar su velocidad de salida (la cima del colapso de la columna); la de un colapso, en su cumbre.</translation>
    </message>
    <message>
        <source>The options last until the program ends; every start begins with sound on (when the computer has a sound device), Earth gravity and normal speed. Elevation Scale, Layer Boundaries, Patterns and the Language are remembered from one start to the next. The whole menu is greyed out while an eruption runs.</source>
        <translation>Las opciones duran hasta que se cierra el programa; cada inicio empieza con el sonido activado (cuando el equipo tiene dispositivo de sonido), la gravedad terrestre y la velocidad normal. Escala de altitud, Límites de capas, Tramas e Idioma se recuerdan de un inicio al siguiente. Todo el menú aparece en gris mientras se ejecuta una erupción.</translation>
    </message>
    <message>
        <source>The pairs you had wrong are drawn on the section as red arrows, from the older unit&apos;s letter to the younger one&apos;s, where the section shows the two touching (at most forty). They stay until you change your reading.</source>
        <translation>Los pares que estaban mal se dibujan en la sección como flechas rojas, de la letra de la unidad más antigua a la de la más reciente, donde la sección muestra las dos en contacto (como máximo cuarenta). Se mantienen hasta que se cambia la lectura.</translation>
    </message>
    <message>
        <source>The program (measured)</source>
        <translation>El programa (medido)</translation>
    </message>
    <message>
        <source>The readout under the pointer ends with the ground&apos;s slope at that column, in degrees, positive where the ground rises to the right: the straight line through the ground of the five columns (%1 m) around it.</source>
        <translation>La lectura que aparece bajo el puntero termina con la pendiente del terreno en esa columna, en grados, positiva donde el terreno sube hacia la derecha: la de la recta ajustada al terreno de las cinco columnas (%1 m) que la rodean.</translation>
    </message>
    <message>
        <source>The script runner, &lt;code&gt;tovan-batch&lt;/code&gt;, sets and answers exercises too: &lt;code&gt;exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]&lt;/code&gt;, &lt;code&gt;units&lt;/code&gt;, &lt;code&gt;drill X&lt;/code&gt;, &lt;code&gt;answer order L1,L2,...&lt;/code&gt;, &lt;code&gt;answer vent LABEL X&lt;/code&gt;, &lt;code&gt;grade&lt;/code&gt; and &lt;code&gt;answer key&lt;/code&gt;, and &lt;code&gt;exercise save FILE&lt;/code&gt; and &lt;code&gt;exercise open FILE&lt;/code&gt; for the file. So a teacher can make the answer keys of a whole set of seeds at once, or mark readings handed in as lists of letters.</source>
        <translation>El ejecutor de scripts, &lt;code&gt;tovan-batch&lt;/code&gt;, también plantea y resuelve ejercicios: &lt;code&gt;exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]&lt;/code&gt;, &lt;code&gt;units&lt;/code&gt;, &lt;code&gt;drill X&lt;/code&gt;, &lt;code&gt;answer order L1,L2,...&lt;/code&gt;, &lt;code&gt;answer vent LABEL X&lt;/code&gt;, &lt;code&gt;grade&lt;/code&gt; y &lt;code&gt;answer key&lt;/code&gt;, y &lt;code&gt;exercise save FILE&lt;/code&gt; y &lt;code&gt;exercise open FILE&lt;/code&gt; para el archivo. Así, un docente puede preparar de una vez los solucionarios de toda una serie de semillas, o corregir lecturas entregadas como listas de letras.</translation>
    </message>
    <message>
        <source>The section is drawn at true scale: a column and an elevation unit are both %1 m, so slopes, run-outs and thicknesses can be measured and set beside real volcanoes (see &lt;a href=&quot;howreal.html#HowReal&quot;&gt;how real is it?&lt;/a&gt;). Nothing here changes the section: the overlays and the exaggeration are drawn over it, and Export Picture and Print show them as the window does (Print shows the measuring line too).</source>
        <translation>La sección se dibuja a escala real: una columna y una unidad de altitud miden ambas %1 m, de modo que las pendientes, los alcances y los espesores se pueden medir y comparar con volcanes reales (véase &lt;a href=&quot;howreal.html#HowReal&quot;&gt;¿hasta qué punto es real?&lt;/a&gt;). Nada de esto cambia la sección: las superposiciones y la exageración se dibujan encima, y Exportar imagen e Imprimir las muestran como la ventana (Imprimir muestra también la línea de medida).</translation>
    </message>
    <message>
        <source>The section is drawn at true scale: a column and an elevation unit are both %1 m. So you can measure it as you would a real landscape, with the tools of the window (the slope in the pointer&apos;s readout, a Shift-drag that measures a line, the thinning chart, the energy line) or with the &lt;span class=&quot;ui&quot;&gt;slope&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;measure&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;thinning&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;energyline&lt;/span&gt; lines of a &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt; script. This page sets what the program makes beside what is measured on real volcanoes. Every figure of the program below was measured by this very build, from the seeded scripts in the folder &lt;span class=&quot;ui&quot;&gt;data/howreal&lt;/span&gt; of the source (each script says what it builds); the published figures are given with their sources.</source>
        <translation>La sección se dibuja a escala real: una columna y una unidad de altitud miden ambas %1 m. Por eso se puede medir como se mediría un paisaje real, con las herramientas de la ventana (la pendiente en la lectura del puntero, un arrastre con Mayús que mide una línea, el gráfico de adelgazamiento, la línea de energía) o con las líneas &lt;span class=&quot;ui&quot;&gt;slope&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;measure&lt;/span&gt;, &lt;span class=&quot;ui&quot;&gt;thinning&lt;/span&gt; y &lt;span class=&quot;ui&quot;&gt;energyline&lt;/span&gt; de un script de &lt;span class=&quot;ui&quot;&gt;tovan-batch&lt;/span&gt;. Esta página compara lo que produce el programa con lo que se mide en volcanes reales. Todas las cifras del programa que siguen se midieron con esta misma compilación, a partir de los scripts con semilla de la carpeta &lt;span class=&quot;ui&quot;&gt;data/howreal&lt;/span&gt; del código fuente (cada script indica lo que construye); las cifras publicadas se dan con sus fuentes.</translation>
    </message>
    <message>
        <source>The thickness of a real Plinian fall deposit falls off exponentially with distance from the vent: plotted on a logarithmic thickness axis against distance it lies on a straight line, or on two or three straight segments (Pyle %1; Fierstein and Nathenson %2). The distance over which the thickness halves (the half-distance) measures how widely the eruption spread its tephra. The &lt;span class=&quot;ui&quot;&gt;Thinning Chart&lt;/span&gt; of the View menu draws the youngest Plinian layer in that way, with each side&apos;s fitted line, its half-distance and R&amp;sup2; (%3 for a perfect straight line).</source>
        <translation>El espesor de un depósito de caída pliniano real disminuye exponencialmente con la distancia a la boca: representado sobre un eje de espesor logarítmico frente a la distancia, queda sobre una recta, o sobre dos o tres segmentos rectos (Pyle %1; Fierstein y Nathenson %2). La distancia en la que el espesor se reduce a la mitad (la semidistancia) mide hasta qué distancia repartió la erupción su tefra. El &lt;span class=&quot;ui&quot;&gt;Gráfico de adelgazamiento&lt;/span&gt; del menú Ver representa así la capa pliniana más reciente, con la recta ajustada de cada lado, su semidistancia y el R&amp;sup2; (%3 para una recta perfecta).</translation>
    </message>
    <message>
        <source>The thinning of a fall deposit</source>
        <translation>El adelgazamiento de un depósito de caída</translation>
    </message>
    <message>
        <source>The throw: how far the down-thrown block drops. %1 drops it by %2 m. %3 does nothing. A layer top at or below the datum is not lowered, and the up-thrown side never moves, however large the throw. OK refuses a throw beyond %4 (or below -%5) with &quot;Please enter a valid fault magnitude&quot;.</source>
        <translation>El salto de falla: cuánto baja el bloque hundido. %1 lo baja %2 m. %3 no hace nada. El techo de una capa situado en el nivel de referencia o por debajo no desciende, y el bloque levantado nunca se mueve, por grande que sea el salto. Aceptar rechaza un salto mayor que %4 (o menor que -%5) con &quot;Introduzca un valor válido para el salto de falla&quot;.</translation>
    </message>
    <message>
        <source>The vent wanders between turns, by steps that depend on the two eruption kinds. It stays between %1 km and %2 km from the left edge.</source>
        <translation>El centro de emisión se desplaza entre turnos, en pasos que dependen de los dos tipos de erupción. Permanece entre %1 km y %2 km del borde izquierdo.</translation>
    </message>
    <message>
        <source>The whole lesson can be done from the keyboard: Alt+F, M opens the sample; Alt+P, B chooses Basaltic Lava with its location ready to type; Enter presses OK, then Erupt, then Halt; Ctrl+Z undoes, Ctrl+S saves.</source>
        <translation>Toda la clase puede hacerse con el teclado: Alt+A, M abre la muestra; Alt+P, B elige Lava basáltica con su posición lista para escribir; Intro pulsa Aceptar, después Erupción, después Detener; Ctrl+Z deshace, Ctrl+S guarda.</translation>
    </message>
    <message>
        <source>The youngest Plinian layer&apos;s thickness against the distance from its vent, on a logarithmic thickness axis: downwind (filled) and upwind (hollow) as two series, each with its fitted straight line (an exponential thinning), the distance over which the thickness halves and R&amp;sup2;. With no wind, right is downwind. Choose another layer in the chart&apos;s list, or click a layer&apos;s row in the drill core while the chart is open. &lt;span class=&quot;ui&quot;&gt;Copy&lt;/span&gt; puts the points on the clipboard as CSV; &lt;span class=&quot;ui&quot;&gt;Export PNG&lt;/span&gt; and &lt;span class=&quot;ui&quot;&gt;Export SVG&lt;/span&gt; write the chart to a file.</source>
        <translation>El espesor de la capa pliniana más reciente frente a la distancia a su boca, sobre un eje de espesor logarítmico: a favor del viento (puntos llenos) y contra el viento (puntos huecos) como dos series, cada una con su recta ajustada (un adelgazamiento exponencial), la distancia en la que el espesor se reduce a la mitad y el R&amp;sup2;. Sin viento, la derecha se toma como a favor del viento. Elija otra capa en la lista del gráfico, o haga clic en la fila de una capa del testigo de perforación mientras el gráfico está abierto. &lt;span class=&quot;ui&quot;&gt;Copiar&lt;/span&gt; pone los puntos en el portapapeles como CSV; &lt;span class=&quot;ui&quot;&gt;Exportar PNG&lt;/span&gt; y &lt;span class=&quot;ui&quot;&gt;Exportar SVG&lt;/span&gt; escriben el gráfico en un archivo.</translation>
    </message>
    <message>
        <source>Thinning Chart (View menu)</source>
        <translation>Gráfico de adelgazamiento (menú Ver)</translation>
    </message>
    <message>
        <source>Throws the flows to one side, away from the highest ground within %1 km of the vent; the wind box is then not used for the flows.</source>
        <translation>Lanza los flujos hacia un lado, alejándolos del terreno más alto situado a menos de %1 km de la boca; la casilla del viento no se usa entonces para los flujos.</translation>
    </message>
    <message>
        <source>Topographic files are plain text, so a class can keep a volcano and come back to it in the next lesson, or a teacher can prepare a landscape in advance. The default file is TOVAN2.TOP; the &quot;l&quot; switch reads it at start and at every File &amp;gt; New, from the current folder or else from the program&apos;s data folder.</source>
        <translation>Los archivos topográficos son de texto plano, de modo que una clase puede conservar un volcán y retomarlo en la siguiente sesión, o un docente puede preparar un paisaje de antemano. El archivo predeterminado es TOVAN2.TOP; el modificador &quot;l&quot; lo lee al inicio y en cada Archivo &amp;gt; Nuevo, desde la carpeta actual o, si no, desde la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>Tovan Help</source>
        <translation>Ayuda de Tovan</translation>
    </message>
    <message>
        <source>Tovan keeps the story of the section as it is written: every run is an event of its history, with what it was (the eruption kind, &quot;Faulting&quot; or &quot;Erosion&quot;), the layer it opened, every parameter it used and how it ended (by itself, or by Halt). An automatic run makes one event a turn, and one for each of its faulting and erosion intervals. &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Save&lt;/span&gt; writes the history beside the topographic file, as NAME.TOP.history, a text file one event a line; &lt;span class=&quot;ui&quot;&gt;File &amp;gt; Open&lt;/span&gt; reads it when it was saved with that very file. A file opened without a history of its own starts one with the event &quot;Opened NAME&quot;, and File &amp;gt; New starts an empty one. Undo takes back a run&apos;s events with it, and Redo brings them back.</source>
        <translation>Tovan guarda la historia de la sección a medida que se escribe: cada ejecución es un evento de su historia, con lo que fue (el tipo de erupción, &quot;Fallamiento&quot; o &quot;Erosión&quot;), la capa que abrió, cada parámetro que utilizó y cómo terminó (por sí sola o con Detener). Una ejecución automática crea un evento por turno, y uno por cada uno de sus intervalos de fallamiento y de erosión. &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Guardar&lt;/span&gt; escribe la historia junto al archivo topográfico, como NOMBRE.TOP.history, un archivo de texto con un evento por línea; &lt;span class=&quot;ui&quot;&gt;Archivo &amp;gt; Abrir&lt;/span&gt; la lee cuando se guardó con ese mismo archivo. Un archivo abierto sin historia propia empieza una con el evento &quot;Archivo abierto: NOMBRE&quot;, y Archivo &amp;gt; Nuevo empieza una vacía. Deshacer retira los eventos de una ejecución junto con ella, y Rehacer los devuelve.</translation>
    </message>
    <message>
        <source>Tovan moves each flow particle like a block sliding with friction, with the Heim coefficient as its coefficient of friction: a particle speeds up while it lies below the energy line drawn from the vent and slows down above it. A low Heim coefficient also launches the flows faster and gives more particles per burst.</source>
        <translation>Tovan mueve cada partícula de flujo como un bloque que se desliza con rozamiento, con el coeficiente de Heim como coeficiente de rozamiento: una partícula se acelera mientras está por debajo de la línea de energía trazada desde el centro de emisión y se frena por encima de ella. Un coeficiente de Heim bajo también lanza los flujos más deprisa y da más partículas por pulso.</translation>
    </message>
    <message>
        <source>Tovan shows a slice through the ground, %1 km wide, and lets you build volcanoes on it one eruption at a time. Every eruption adds one coloured layer of rock. Lava flows build shields and domes, explosive eruptions build scoria cones and blankets of pumice, hot flows of ash fill the valleys, and calderas, landslides, faults and erosion cut into everything that lies below. After a few eruptions the section reads like a real volcanic landscape, and you can see how it was made.</source>
        <translation>Tovan muestra un corte del terreno de %1 km de ancho y permite construir volcanes sobre él, erupción a erupción. Cada erupción añade una capa de roca de color. Las coladas de lava construyen escudos y domos, las erupciones explosivas levantan conos de escoria y mantos de pumita, los flujos calientes de ceniza rellenan los valles, y las calderas, los deslizamientos, las fallas y la erosión cortan todo lo que hay debajo. Tras unas pocas erupciones, la sección se lee como un paisaje volcánico real y se puede ver cómo se formó.</translation>
    </message>
    <message>
        <source>Turns the sounds on and off. Each process has its own sound: the dike rising and cooling, lava, a dome, Strombolian bursts, a Plinian column, pyroclastic surges, the settling of the ground at the end of an explosive eruption, erosion, faults and landslides. The item is greyed out when the computer has no sound device, whatever the speed. Fast speed turns sound off and greys the item; choose Normal or Slow speed to be able to turn it on again.</source>
        <translation>Activa y desactiva los sonidos. Cada proceso tiene su propio sonido: el dique que asciende y se enfría, la lava, un domo, los pulsos estrombolianos, una columna pliniana, las oleadas piroclásticas, el asentamiento del terreno al final de una erupción explosiva, la erosión, las fallas y los deslizamientos. La opción aparece en gris cuando el equipo no tiene dispositivo de sonido, sea cual sea la velocidad. La velocidad Rápida desactiva el sonido y pone la opción en gris; elija la velocidad Normal o Lenta para poder volver a activarlo.</translation>
    </message>
    <message>
        <source>Two silicic domes on a basaltic flow</source>
        <translation>Dos domos silíceos sobre una colada basáltica</translation>
    </message>
    <message>
        <source>Unit and range</source>
        <translation>Unidad y rango</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usada por</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Vertical Exaggeration (View menu)</source>
        <translation>Exageración vertical (menú Ver)</translation>
    </message>
    <message>
        <source>View &amp;gt; Actual Size</source>
        <translation>Ver &amp;gt; Tamaño real</translation>
    </message>
    <message>
        <source>View &amp;gt; Zoom In</source>
        <translation>Ver &amp;gt; Ampliar</translation>
    </message>
    <message>
        <source>View &amp;gt; Zoom Out</source>
        <translation>Ver &amp;gt; Reducir</translation>
    </message>
    <message>
        <source>Weak fall, strength %1, one burst</source>
        <translation>Caída débil, intensidad %1, un pulso</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>When an eruption column becomes too heavy to rise, or a dome front collapses, a hot mixture of gas, ash and rock pours down the volcano: a &lt;i&gt;pyroclastic density current&lt;/i&gt;, at several hundred degrees Celsius and often faster than %1 km/h. &lt;i&gt;Pyroclastic flows&lt;/i&gt; are dense; they hug the ground, follow valleys and fill them. Their deposit, &lt;i&gt;ignimbrite&lt;/i&gt;, is an unsorted mixture of ash and pumice, thick in the valleys and thin or absent on the ridges. &lt;i&gt;Pyroclastic surges&lt;/i&gt; are dilute and turbulent; they can climb over ridges and leave thin, cross-bedded layers. Fine ash rises from the top of a moving flow as an ash cloud. In %2 a pyroclastic current from Mount Pel&amp;eacute;e destroyed the town of Saint-Pierre on Martinique in minutes.</source>
        <translation>Cuando una columna eruptiva se vuelve demasiado pesada para seguir subiendo, o el frente de un domo se desploma, una mezcla caliente de gas, ceniza y roca desciende por el volcán: una &lt;i&gt;corriente de densidad piroclástica&lt;/i&gt;, a varios cientos de grados Celsius y a menudo a más de %1 km/h. Los &lt;i&gt;flujos piroclásticos&lt;/i&gt; son densos; se pegan al suelo, siguen los valles y los rellenan. Su depósito, la &lt;i&gt;ignimbrita&lt;/i&gt;, es una mezcla sin clasificar de ceniza y pumita, gruesa en los valles y delgada o ausente en las crestas. Las &lt;i&gt;oleadas piroclásticas&lt;/i&gt; son diluidas y turbulentas; pueden remontar crestas y dejan capas delgadas con estratificación cruzada. La ceniza fina se eleva desde la parte superior de un flujo en movimiento como una nube de ceniza. En %2, una corriente piroclástica del monte Pel&amp;eacute;e destruyó en minutos la ciudad de Saint-Pierre, en Martinica.</translation>
    </message>
    <message>
        <source>When rising magma meets groundwater, the water flashes to steam and blasts the rock apart. Such &lt;i&gt;phreatomagmatic&lt;/i&gt; explosions, repeated many times, carve a funnel-shaped pipe down into the crust, the &lt;i&gt;diatreme&lt;/i&gt;, which fills with broken rock and falling tephra. At the surface they leave a &lt;i&gt;maar&lt;/i&gt;: a wide crater cut below the old ground, ringed by a low rim of ejecta, like the maars of the Eifel in Germany. Because the fill of a diatreme is often harder than the rock around it, erosion can leave it standing as a hill; Shiprock in New Mexico is such an eroded pipe. Kimberlite pipes, the source of most diamonds, are diatremes too.</source>
        <translation>Cuando el magma ascendente encuentra agua subterránea, el agua se convierte bruscamente en vapor y hace saltar la roca en pedazos. Estas explosiones &lt;i&gt;freatomagmáticas&lt;/i&gt;, repetidas muchas veces, excavan en la corteza un conducto en forma de embudo, la &lt;i&gt;diatrema&lt;/i&gt;, que se rellena de roca fragmentada y de tefra que cae. En la superficie dejan un &lt;i&gt;maar&lt;/i&gt;: un cráter ancho excavado por debajo del antiguo terreno y rodeado por un borde bajo de material expulsado, como los maares del Eifel, en Alemania. Como el relleno de una diatrema suele ser más duro que la roca que lo rodea, la erosión puede dejarlo en pie como un cerro; Shiprock, en Nuevo México, es uno de esos conductos erosionados. Las chimeneas de kimberlita, la fuente de la mayoría de los diamantes, también son diatremas.</translation>
    </message>
    <message>
        <source>Where it simplifies: a scoria cone&apos;s flanks are set by the ground relaxing after each burst down to a limiting slope, as loose scoria slides until it rests at its angle of repose; the average above takes in the cone&apos;s foot, where it tapers into a thin apron of tephra, so it is gentler than the steepest flank. A dome is built by stiff lava that spreads only a little way from the vent, so it grows taller and steeper with every burst it is given, beyond most real domes if it is given many. A shield is built of flows that each end in a steep front: compare its slope from the summit to the edge with a real shield&apos;s, and look at a single flow&apos;s edge, which is abrupt, as the front of a thick lava flow is, where a real shield&apos;s surface is a smooth taper of thousands of thin flows.</source>
        <translation>Dónde simplifica: las laderas de un cono de escoria las fija el terreno, que se reajusta tras cada pulso hasta una pendiente límite, igual que la escoria suelta se desliza hasta detenerse en su ángulo de reposo; la media de arriba incluye el pie del cono, donde se afina en un delgado manto de tefra, así que es más suave que la ladera más empinada. Un domo lo construye una lava rígida que solo se extiende un poco desde la boca, así que se hace más alto y empinado con cada pulso que recibe, más que la mayoría de los domos reales si recibe muchos. Un escudo está hecho de coladas que terminan cada una en un frente abrupto: compare su pendiente desde la cumbre hasta el borde con la de un escudo real, y observe el borde de una sola colada, que es abrupto, como el frente de una colada de lava gruesa, mientras que la superficie de un escudo real es un suave declive formado por miles de coladas delgadas.</translation>
    </message>
    <message>
        <source>Where it simplifies: the program lays its fall in whole elevation units of %1 m, a band around the vent for each of the first bursts and a blanket over the whole fall area for the others. So the deposit does thin away from the vent, but in steps of %2 m, and far out it is an even blanket of one or two units: its points lie far from a straight line (an R&amp;sup2; well below %3) and its half-distance is long. A single burst lays one unit wherever it falls: a blanket of even thickness, which does not thin at all (&quot;none&quot; above). Real fall deposits thin from metres to millimetres; the thinnest layer the section can hold is %4 m thick.</source>
        <translation>Dónde simplifica: el programa deposita su caída en unidades de altitud enteras de %1 m, una banda alrededor de la boca por cada uno de los primeros pulsos y un manto sobre toda el área de caída por los demás. Así, el depósito sí se adelgaza al alejarse de la boca, pero en escalones de %2 m, y lejos es un manto uniforme de una o dos unidades: sus puntos quedan lejos de una recta (un R&amp;sup2; muy por debajo de %3) y su semidistancia es larga. Un solo pulso deposita una unidad allá donde cae: un manto de espesor uniforme, que no se adelgaza en absoluto (&quot;ninguna&quot; en la tabla de arriba). Los depósitos de caída reales se adelgazan de metros a milímetros; la capa más fina que puede contener la sección tiene %4 m de espesor.</translation>
    </message>
    <message>
        <source>Where it simplifies: the program&apos;s flows come to rest close to where the energy line meets the ground, so the deposit&apos;s H/L is close to the coefficient set. The most mobile flows, with coefficients below about %1, run off the %2 km section from a vent in its middle, so the section cannot show them whole. An avalanche runs out as far as the energy line of the coefficient set, whatever its size: the program has no rule that makes a larger avalanche more mobile, so the small and the large collapse above have the same H/L. To show the trend, give a larger collapse a smaller coefficient.</source>
        <translation>Dónde simplifica: los flujos del programa se detienen cerca de donde la línea de energía se encuentra con el terreno, así que el H/L del depósito se acerca al coeficiente fijado. Los flujos más móviles, con coeficientes inferiores a unos %1, salen de la sección de %2 km desde una boca situada en su centro, así que la sección no puede mostrarlos enteros. Una avalancha llega hasta donde llega la línea de energía del coeficiente fijado, sea cual sea su tamaño: el programa no tiene ninguna regla que haga más móvil una avalancha más grande, así que el colapso pequeño y el grande de arriba tienen el mismo H/L. Para mostrar la tendencia, dé a un colapso más grande un coeficiente más pequeño.</translation>
    </message>
    <message>
        <source>Where the fault cuts the ground. Faults lie between %1 km and %2 km: a value outside that range is moved to its nearer end.</source>
        <translation>Dónde corta la falla el terreno. Las fallas están entre %1 km y %2 km: un valor fuera de ese rango se lleva a su extremo más cercano.</translation>
    </message>
    <message>
        <source>Where the slide starts, near the summit. OK refuses a value outside the range with &quot;Please enter a valid scarp top location&quot;.</source>
        <translation>Dónde empieza el deslizamiento, cerca de la cumbre. Aceptar rechaza un valor fuera del rango con &quot;Introduzca un valor válido para la posición de la cima del escarpe&quot;.</translation>
    </message>
    <message>
        <source>Where the vent is. OK refuses a value outside %1 to %2 with &quot;Please enter a valid vent location&quot;. When the eruption starts, a vent closer than %3 km to the left edge is moved to %4 km, and one farther than %5 km to %6 km.</source>
        <translation>Dónde está la boca. Aceptar rechaza un valor fuera de %1 a %2 con &quot;Introduzca un valor válido para la posición del centro emisor&quot;. Al empezar la erupción, una boca a menos de %3 km del borde izquierdo se desplaza a %4 km, y una a más de %5 km, a %6 km.</translation>
    </message>
    <message>
        <source>Which side drops at a vertical fault (dip %1).</source>
        <translation>Qué lado baja en una falla vertical (buzamiento %1).</translation>
    </message>
    <message>
        <source>While an exercise is open, nothing shows a layer&apos;s number, the phase count or the history: the readout and the cores name the deposit kind, its unit and its thickness only; Save, Undo and Redo, the Parameters menu and Erupt, New, Open, Open Sample and the History menu are disabled. &lt;span class=&quot;ui&quot;&gt;Exercise &amp;gt; Save Exercise&lt;/span&gt; still saves the exercise. &lt;span class=&quot;ui&quot;&gt;Show Answer&lt;/span&gt; ends the exercise: the window lists the true order, youngest at the top, with each unit&apos;s event in the history and its vent, and everything is enabled again, so the history can be looked at.</source>
        <translation>Mientras hay un ejercicio abierto, nada muestra el número de una capa, el recuento de fases ni la historia: la lectura del puntero y los testigos solo nombran el tipo de depósito, su unidad y su espesor; Guardar, Deshacer y Rehacer, el menú Parámetros y el botón Erupción, Nuevo, Abrir, Abrir muestra y el menú Historia están desactivados. &lt;span class=&quot;ui&quot;&gt;Ejercicio &amp;gt; Guardar ejercicio&lt;/span&gt; sigue guardando el ejercicio. &lt;span class=&quot;ui&quot;&gt;Mostrar respuesta&lt;/span&gt; termina el ejercicio: la ventana lista el orden verdadero, la más reciente arriba, con el evento de cada unidad en la historia y su boca, y todo vuelve a estar activado, para que se pueda consultar la historia.</translation>
    </message>
    <message>
        <source>With the patterns on: a basaltic shield (level dashes) under a silicic dome (upright dashes) and a scoria cone (large dots), mantled by Plinian pumice (small dots), a pyroclastic flow (streaks) and the sediments that erosion spread (fine lines).</source>
        <translation>Con las tramas activadas: un escudo basáltico (guiones horizontales) bajo un domo silíceo (guiones verticales) y un cono de escoria (puntos grandes), cubiertos por pumita pliniana (puntos pequeños), un flujo piroclástico (trazos) y los sedimentos que extendió la erosión (líneas finas).</translation>
    </message>
    <message>
        <source>Wood, C. A. (%1). Morphometric evolution of cinder cones. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</source>
        <translation>Wood, C. A. (%1). Morphometric evolution of cinder cones. Journal of Volcanology and Geothermal Research %2, %3&amp;ndash;%4.</translation>
    </message>
    <message>
        <source>a few degrees (Rowland and Garbeil %1)</source>
        <translation>unos pocos grados (Rowland y Garbeil %1)</translation>
    </message>
    <message>
        <source>about %1 to %2&amp;deg;: loose scoria stands at its angle of repose (Porter %3; Wood %4)</source>
        <translation>entre unos %1 y %2&amp;deg;: la escoria suelta se mantiene en su ángulo de reposo (Porter %3; Wood %4)</translation>
    </message>
    <message>
        <source>all but Sector Collapse</source>
        <translation>todas salvo Colapso de sector</translation>
    </message>
    <message>
        <source>basaltic lava flows</source>
        <translation>coladas de lava basáltica</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>casilla de verificación</translation>
    </message>
    <message>
        <source>check box; Plinian strength %1 or more, Heim coefficient %2 or less</source>
        <translation>casilla de verificación; intensidad pliniana %1 o más, coeficiente de Heim %2 o menos</translation>
    </message>
    <message>
        <source>check box; strength %1 or less</source>
        <translation>casilla de verificación; intensidad %1 o menos</translation>
    </message>
    <message>
        <source>debris avalanche of a sector collapse</source>
        <translation>avalancha de escombros de un colapso de sector</translation>
    </message>
    <message>
        <source>downwind (right)</source>
        <translation>a favor del viento (derecha)</translation>
    </message>
    <message>
        <source>green, light green</source>
        <translation>verde, verde claro</translation>
    </message>
    <message>
        <source>km from the left edge</source>
        <translation>km desde el borde izquierdo</translation>
    </message>
    <message>
        <source>km from the left edge, %1 to %2</source>
        <translation>km desde el borde izquierdo, de %1 a %2</translation>
    </message>
    <message>
        <source>light cyan, light blue</source>
        <translation>cian claro, azul claro</translation>
    </message>
    <message>
        <source>light grey, grey</source>
        <translation>gris claro, gris</translation>
    </message>
    <message>
        <source>light red, light magenta</source>
        <translation>rojo claro, magenta claro</translation>
    </message>
    <message>
        <source>m/s; positive blows to the right, negative to the left</source>
        <translation>m/s; positiva sopla hacia la derecha, negativa hacia la izquierda</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>no unit; %1 to %2</source>
        <translation>sin unidad; de %1 a %2</translation>
    </message>
    <message>
        <source>no unit; %1 to %2 for Strombolian, %3 to %4 for Plinian</source>
        <translation>sin unidad; de %1 a %2 para Estromboliana, de %3 a %4 para Pliniana</translation>
    </message>
    <message>
        <source>no unit; used between %1 and %2</source>
        <translation>sin unidad; se usa entre %1 y %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>particles per burst, at most %1</source>
        <translation>partículas por pulso, como máximo %1</translation>
    </message>
    <message>
        <source>pumice and ash fall from Plinian eruptions</source>
        <translation>pumita y ceniza de caída de las erupciones plinianas</translation>
    </message>
    <message>
        <source>pyroclastic flow and surge deposits (ignimbrite)</source>
        <translation>depósitos de flujos y oleadas piroclásticos (ignimbrita)</translation>
    </message>
    <message>
        <source>red, brown</source>
        <translation>rojo, marrón</translation>
    </message>
    <message>
        <source>scoria from Strombolian eruptions</source>
        <translation>escoria de las erupciones estrombolianas</translation>
    </message>
    <message>
        <source>sediment laid down by erosion</source>
        <translation>sedimento depositado por la erosión</translation>
    </message>
    <message>
        <source>silicic lava domes</source>
        <translation>domos de lava silícea</translation>
    </message>
    <message>
        <source>steep-sided, tens to hundreds of metres high (Fink and Anderson %1)</source>
        <translation>de laderas abruptas, de decenas a cientos de metros de altura (Fink y Anderson %1)</translation>
    </message>
    <message>
        <source>the &lt;b&gt;score&lt;/b&gt;: %1 &amp;times; (pairs right + vents right) / (pairs counted + vents marked), rounded to a whole percentage.</source>
        <translation>la &lt;b&gt;puntuación&lt;/b&gt;: %1 &amp;times; (pares correctos + bocas correctas) / (pares contados + bocas marcadas), redondeada a un porcentaje entero.</translation>
    </message>
    <message>
        <source>the fill of a diatreme</source>
        <translation>el relleno de una diatrema</translation>
    </message>
    <message>
        <source>upwind</source>
        <translation>contra el viento</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>whole number, -%1 to %2</source>
        <translation>número entero, de -%1 a %2</translation>
    </message>
    <message>
        <source>whole steps of %1 m</source>
        <translation>pasos enteros de %1 m</translation>
    </message>
    <message>
        <source>with Caldera checked</source>
        <translation>con Caldera marcada</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
</context>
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
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>No help topic named &quot;%1&quot; in %2.</source>
        <translation>No hay ningún tema de ayuda llamado «%1» en %2.</translation>
    </message>
    <message>
        <source>Go to the contents</source>
        <translation>Ir al contenido</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Archivo abierto: %1</translation>
    </message>
</context>
</TS>
