<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Card</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card in words: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;diamonds&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>jolly</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>comodín malo</translation>
    </message>
</context>
<context>
    <name>ChartPhrase</name>
    <message>
        <source>Nothing: draw five new cards</source>
        <translation>Nada: cambia las cinco cartas</translation>
    </message>
    <message>
        <source>Jolly alone</source>
        <translation>Solo el comodín</translation>
    </message>
    <message>
        <source>Magic cards alone</source>
        <translation>Solo las cartas mágicas</translation>
    </message>
    <message>
        <source>Jolly + magic cards</source>
        <translation>Comodín + cartas mágicas</translation>
    </message>
    <message>
        <source>Magic cards if any, else draw five</source>
        <translation>Las cartas mágicas si hay, si no cambia las cinco</translation>
    </message>
    <message>
        <source>Jolly + magic cards if any</source>
        <translation>Comodín + cartas mágicas si hay</translation>
    </message>
    <message>
        <source>Dealt {line}: hold all five</source>
        <translation>{line} servido: mantén las cinco</translation>
    </message>
    <message>
        <source>Dealt {line} with the jolly: hold all five</source>
        <translation>{line} servido con el comodín: mantén las cinco</translation>
    </message>
    <message>
        <source>Dealt straight or better: hold all five</source>
        <translation>Escalera o mejor servida: mantén las cinco</translation>
    </message>
    <message>
        <source>Dealt straight or better with the jolly: hold all five</source>
        <translation>Escalera o mejor servida con el comodín: mantén las cinco</translation>
    </message>
    <message>
        <source>Dealt {line} or better: hold the cards that pay</source>
        <translation>{line} o mejor servido: mantén las cartas que pagan</translation>
    </message>
    <message>
        <source>Any dealt paying hand: hold the cards that pay</source>
        <translation>Cualquier mano ganadora servida: mantén las cartas que pagan</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>Cualquier pareja</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>{ranks} alone</source>
        <translation>Solo {ranks}</translation>
    </message>
    <message>
        <source>{ranks}, suited</source>
        <translation>{ranks} del mismo palo</translation>
    </message>
    <message>
        <source>{ranks}, unsuited</source>
        <translation>{ranks} de distinto palo</translation>
    </message>
    <message>
        <source>1 high card</source>
        <translation>1 carta alta</translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, suited</source>
        <translation>
            <numerusform>{n} carta alta del mismo palo</numerusform>
            <numerusform>{n} cartas altas del mismo palo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, unsuited</source>
        <translation>
            <numerusform>{n} carta alta de distinto palo</numerusform>
            <numerusform>{n} cartas altas de distinto palo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a royal flush</source>
        <translation>
            <numerusform>{n} carta para escalera real</numerusform>
            <numerusform>{n} cartas para escalera real</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight flush</source>
        <translation>
            <numerusform>{n} carta para escalera de color</numerusform>
            <numerusform>{n} cartas para escalera de color</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a flush</source>
        <translation>
            <numerusform>{n} carta para color</numerusform>
            <numerusform>{n} cartas para color</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight</source>
        <translation>
            <numerusform>{n} carta para escalera</numerusform>
            <numerusform>{n} cartas para escalera</numerusform>
        </translation>
    </message>
    <message>
        <source> of jacks or better</source>
        <translation> de jotas o mejor</translation>
    </message>
    <message>
        <source> of tens or lower</source>
        <translation> de dieces o menos</translation>
    </message>
    <message>
        <source> of the magic rank</source>
        <translation> del número mágico</translation>
    </message>
    <message>
        <source>, with the jolly</source>
        <translation>, con el comodín</translation>
    </message>
    <message>
        <source>, 1 way to fill</source>
        <translation>, 1 forma de completarla</translation>
    </message>
    <message numerus="yes">
        <source>, {n} ways to fill</source>
        <translation>
            <numerusform>, {n} forma de completarla</numerusform>
            <numerusform>, {n} formas de completarla</numerusform>
        </translation>
    </message>
    <message>
        <source>, needing a magic card</source>
        <translation>, hace falta una carta mágica</translation>
    </message>
    <message>
        <source>, needing no magic card</source>
        <translation>, no hace falta carta mágica</translation>
    </message>
    <message>
        <source>, all needing a magic card</source>
        <translation>, todas con una carta mágica</translation>
    </message>
    <message numerus="yes">
        <source>, {n} needing a magic card</source>
        <translation>
            <numerusform>, {n} con una carta mágica</numerusform>
            <numerusform>, {n} con una carta mágica</numerusform>
        </translation>
    </message>
    <message>
        <source>, none needing a magic card</source>
        <translation>, ninguna con una carta mágica</translation>
    </message>
    <message>
        <source>, no high card</source>
        <translation>, ninguna carta alta</translation>
    </message>
    <message>
        <source>, 1 high card</source>
        <translation>, 1 carta alta</translation>
    </message>
    <message numerus="yes">
        <source>, {n} high cards</source>
        <translation>
            <numerusform>, {n} carta alta</numerusform>
            <numerusform>, {n} cartas altas</numerusform>
        </translation>
    </message>
    <message>
        <source> + magic cards</source>
        <translation> + cartas mágicas</translation>
    </message>
    <message>
        <source> + magic cards if any</source>
        <translation> + cartas mágicas si hay</translation>
    </message>
    <message>
        <source> (no magic card held)</source>
        <translation> (ninguna carta mágica mantenida)</translation>
    </message>
    <message>
        <source> (1 magic card held)</source>
        <translation> (1 carta mágica mantenida)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held)</source>
        <translation>
            <numerusform> ({n} carta mágica mantenida)</numerusform>
            <numerusform> ({n} cartas mágicas mantenidas)</numerusform>
        </translation>
    </message>
    <message>
        <source> (no magic card in the hand)</source>
        <translation> (ninguna carta mágica en la mano)</translation>
    </message>
    <message>
        <source> (1 magic card held, no other in the hand)</source>
        <translation> (1 carta mágica mantenida, ninguna otra en la mano)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held, no other in the hand)</source>
        <translation>
            <numerusform> ({n} carta mágica mantenida, ninguna otra en la mano)</numerusform>
            <numerusform> ({n} cartas mágicas mantenidas, ninguna otra en la mano)</numerusform>
        </translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>repóker</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>escalera real</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>escalera de color</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>color</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>escalera</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>doble pareja</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>jotas o mejor</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: argumento inesperado %1; consulte quintavo --help</translation>
    </message>
    <message>
        <source>Usage: quintavo [OPTION]
Quintavo, a video poker game with a jolly, a magic number, a jackpot and a
double-up game. With no option it opens its first window, where the magic
number is picked; the whole game is then played with the mouse or the keys.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit

Any other argument is refused (exit status 2). Without a display the game
says so in one line and ends with status 3; when the system refuses it
memory or a thread (a limit such as ulimit -v), with status 1. The exact
odds of the game are given by quintavo-odds.
</source>
        <translation>Uso: quintavo [OPCIÓN]
Quintavo, un videopóker con comodín, número mágico, jackpot y doble o nada.
Sin opciones abre su primera ventana, donde se elige el número mágico;
después toda la partida se juega con el ratón o con el teclado.

Opciones:
  -h, --help     muestra esta ayuda y termina
      --version  muestra la versión y termina

Cualquier otro argumento se rechaza (estado de salida 2). Sin pantalla, el
juego lo dice en una línea y termina con estado 3; si el sistema le niega
memoria o un hilo (un límite como ulimit -v), con estado 1. Las probabilidades
exactas del juego las calcula quintavo-odds.
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>no file name</source>
        <translation>ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <translation>No se pudo guardar la imagen como %1.
%2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>Stake</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure for a screen reader: &quot;Credit: 105&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>Five of a Kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Jotas o mejor</translation>
    </message>
</context>
<context>
    <name>SlotCaption</name>
    <message>
        <source>DRAW</source>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>MANTENER</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 hours %2 minutes</source>
        <translation>%1 horas %2 minutos</translation>
    </message>
    <message>
        <source>%1 minutes %2 seconds</source>
        <translation>%1 minutos %2 segundos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>It is not a WAV sound; the game&apos;s sounds are WAV files, whatever their extension.</source>
        <translation>No es un sonido WAV; los sonidos del juego son archivos WAV, tengan la extensión que tengan.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no sound.</source>
        <translation>El archivo está vacío: no contiene ningún sonido.</translation>
    </message>
    <message>
        <source>Its WAV header is damaged, so it cannot be played.</source>
        <translation>Su cabecera WAV está dañada, así que no se puede reproducir.</translation>
    </message>
    <message>
        <source>It holds no sound: the WAV file ends before its format or its data.</source>
        <translation>No contiene ningún sonido: el archivo WAV termina antes de su formato o de sus datos.</translation>
    </message>
    <message>
        <source>Its sound is stored in a form the game cannot play (WAV encoding %1).</source>
        <translation>El sonido está guardado en una forma que el juego no puede reproducir (codificación WAV %1).</translation>
    </message>
    <message>
        <source>Its header says it lasts %1, longer than the %2 minutes a sound of the game may last.</source>
        <translation>Su cabecera dice que dura %1, más de los %2 minutos que puede durar un sonido del juego.</translation>
    </message>
    <message>
        <source>It holds more samples than a sound of the game may have (%1 channels at %2 Hz).</source>
        <translation>Contiene más muestras de las que puede tener un sonido del juego (%1 canales a %2 Hz).</translation>
    </message>
    <message>
        <source>The file does not exist (%1).</source>
        <translation>El archivo no existe (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it cannot be a sound.</source>
        <translation>No es un archivo normal, así que no puede ser un sonido.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 MB a sound of the game may have.</source>
        <translation>El archivo ocupa %1 bytes, más de los %2 MB que puede tener un sonido del juego.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded.</source>
        <translation>El sonido está dañado y no se puede decodificar.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded (%1).</source>
        <translation>El sonido está dañado y no se puede decodificar (%1).</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be opened.
%2</source>
        <translation>No se puede abrir el archivo de sonido %1.
%2</translation>
    </message>
</context>
<context>
    <name>quintavo::CoachWindow</name>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Compact coach or full coach</source>
        <translation>Entrenador compacto o completo</translation>
    </message>
    <message>
        <source>Switch between the full coach and a compact one over the table&apos;s title picture</source>
        <translation>Cambia entre el entrenador completo y uno compacto sobre la imagen del título de la mesa</translation>
    </message>
    <message>
        <source>Chart of %1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>Strategy chart the coach follows</source>
        <translation>Tabla de estrategia que sigue el entrenador</translation>
    </message>
    <message>
        <source>The strategy chart whose line the coach shows: the longer, the closer to the best hold</source>
        <translation>La tabla de estrategia cuya línea muestra el entrenador: cuanto más larga, más cerca de la mejor jugada</translation>
    </message>
    <message>
        <source>per point bet</source>
        <translation>por punto</translation>
    </message>
    <message>
        <source>Show the points of the holds per point bet instead of for the bet of the hand</source>
        <translation>Muestra los puntos de cada jugada por punto apostado en lugar de por la apuesta de la mano</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Mistake record</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>Risk by bet</source>
        <translation>Riesgo por apuesta</translation>
    </message>
    <message>
        <source>Chance that the game ends, by bet</source>
        <translation>Probabilidad de que la partida termine, por apuesta</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>apuesta</translation>
    </message>
    <message>
        <source>ends within 100 hands</source>
        <translation>termina en 100 manos</translation>
    </message>
    <message>
        <source>ends before doubling</source>
        <translation>termina antes de doblar</translation>
    </message>
    <message>
        <source>Mistakes of the session, oldest first</source>
        <translation>Errores de la sesión, del más antiguo al más reciente</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>mantener</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>winning lines, %</source>
        <translation>premios, %</translation>
    </message>
    <message>
        <source>Holds of the mistake opened, best first</source>
        <translation>Jugadas del error abierto, de la mejor a la peor</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Repartiendo…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Cambiando…</translation>
    </message>
    <message>
        <source>The cards are being dealt: the holds are ranked once all five are shown.</source>
        <translation>Se están repartiendo las cartas: las jugadas se clasifican cuando las cinco estén a la vista.</translation>
    </message>
    <message>
        <source>Back at the table: credit %1.</source>
        <translation>De vuelta en la mesa: crédito %1.</translation>
    </message>
    <message>
        <source>%1 points per point bet expected, %2</source>
        <translation>%1 puntos esperados por punto apostado, %2</translation>
    </message>
    <message>
        <source>%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)</source>
        <translation>%1 puntos bajo la mejor por el jackpot de %2 con apuesta %3 (sin él, la mejor)</translation>
    </message>
    <message>
        <source>%1 points below the best hold: a deal the chart does not fit</source>
        <translation>%1 puntos por debajo de la mejor jugada: una mano que la tabla no recoge</translation>
    </message>
    <message>
        <source>Strategy chart of %1 lines, line %2: %3, %4; %5</source>
        <translation>Tabla de estrategia de %1 líneas, línea %2: %3, %4; %5</translation>
    </message>
    <message>
        <source>Low %1, High %2 points on average against taking the stake now</source>
        <translation>Baja %1, Alta %2 puntos de media frente a cobrar ahora la apuesta</translation>
    </message>
    <message>
        <source>Best: Take. %1.</source>
        <translation>Lo mejor: Cobrar. %1.</translation>
    </message>
    <message>
        <source>Best: Low. %1.</source>
        <translation>Lo mejor: Baja. %1.</translation>
    </message>
    <message>
        <source>Best: High. %1.</source>
        <translation>Lo mejor: Alta. %1.</translation>
    </message>
    <message>
        <source>½ on the odd stake of %1 loses its odd point.</source>
        <translation>½ con la apuesta impar de %1 pierde el punto impar.</translation>
    </message>
    <message>
        <source>The chance that the game ends: between hands</source>
        <translation>La probabilidad de que la partida termine: entre manos</translation>
    </message>
    <message>
        <source>Bet %1: game over within %2 hands %3, before %4 %5</source>
        <translation>Apuesta %1: fin en %2 manos %3, antes de %4 %5</translation>
    </message>
    <message>
        <source>At bet %1 the game ends within %2 hands with a chance of %3, and before the credit reaches %4 with a chance of %5; bet %6 ends it least often for the same growth</source>
        <translation>Con apuesta %1 la partida termina en %2 manos con una probabilidad de %3, y antes de que el crédito llegue a %4 con una probabilidad de %5; la apuesta %6 la termina con menos frecuencia para el mismo crecimiento</translation>
    </message>
    <message>
        <source>bet %1, ends the game least often for the same growth</source>
        <translation>apuesta %1, termina la partida con menos frecuencia para el mismo crecimiento</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>apuesta %1</translation>
    </message>
    <message>
        <source>ends within %1 hands: %2</source>
        <translation>termina en %1 manos: %2</translation>
    </message>
    <message>
        <source>ends before the credit reaches %1: %2</source>
        <translation>termina antes de que el crédito llegue a %1: %2</translation>
    </message>
    <message>
        <source>No hand drawn yet.</source>
        <translation>Aún no se ha jugado ninguna mano.</translation>
    </message>
    <message>
        <source>%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 (costing %6 or more per point bet).</source>
        <translation>%1 % del juego perfecto: las jugadas perdieron %2 de %3 puntos esperados. Errores: %4, graves: %5 (que cuestan %6 o más por punto apostado).</translation>
    </message>
    <message>
        <source>chart line %1</source>
        <translation>línea %1 de la tabla</translation>
    </message>
    <message>
        <source>no chart line</source>
        <translation>ninguna línea de la tabla</translation>
    </message>
    <message>
        <source>Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11</source>
        <translation>Mano %1 (apuesta %2): %3 | mantenidas %4 = %5, mejor %6 = %7, coste %8 (%9 por punto apostado), %10, %11</translation>
    </message>
    <message>
        <source>major</source>
        <translation>grave</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>5K</source>
        <extracomment>Two-letter short names of the paytable&apos;s lines in the holds list: five of a kind, royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, jacks or better.</extracomment>
        <translation>RP</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>FH</source>
        <translation>FU</translation>
    </message>
    <message>
        <source>Fl</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>St</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>3K</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>JB</source>
        <translation>JM</translation>
    </message>
    <message>
        <source>win</source>
        <translation>premio</translation>
    </message>
    <message>
        <source>seven (neutral)</source>
        <translation>siete (neutral)</translation>
    </message>
    <message>
        <source>loss</source>
        <translation>pérdida</translation>
    </message>
    <message>
        <source>jolly (x3)</source>
        <translation>comodín (x3)</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>comodín malo</translation>
    </message>
    <message>
        <source>stake after, expected</source>
        <translation>apuesta después, esperada</translation>
    </message>
    <message>
        <source>credit after, expected</source>
        <translation>crédito después, esperado</translation>
    </message>
    <message>
        <source>jackpot after, expected</source>
        <translation>jackpot después, esperado</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>no winning line</source>
        <translation>ninguna jugada ganadora</translation>
    </message>
    <message>
        <source>%1; any win %2 %</source>
        <translation>%1; algún premio %2 %</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>ninguna: cambiar cinco</translation>
    </message>
    <message>
        <source>change all five cards</source>
        <translation>cambiar las cinco cartas</translation>
    </message>
    <message>
        <source>keep all five cards</source>
        <translation>mantener las cinco cartas</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>mantener %1</translation>
    </message>
    <message>
        <source>Quintavo coach</source>
        <translation>Entrenador de Quintavo</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>closes the coach (when a click gave it the keys)</source>
        <translation>cierra el entrenador (cuando un clic le dio el teclado)</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Jugadas, la mejor primero</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Double-up calls</source>
        <translation>Apuestas del doble o nada</translation>
    </message>
    <message>
        <source>Warn me before drawing to a hold that is not the best</source>
        <translation>Avisarme antes de cambiar con una jugada que no es la mejor</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Tras el cambio</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Elige tus cartas</translation>
    </message>
    <message>
        <source>Waiting for a deal</source>
        <translation>A la espera</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Entrenador: %1</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>%1 points less than the best</source>
        <translation>%1 puntos menos que la mejor</translation>
    </message>
    <message>
        <source>%1 points expected, %2</source>
        <translation>%1 puntos esperados, %2</translation>
    </message>
    <message>
        <source>Rank %1 of %2</source>
        <translation>Puesto %1 de %2</translation>
    </message>
    <message>
        <source>, your hold</source>
        <translation>, tu jugada</translation>
    </message>
    <message>
        <source>The holds are ranked once a deal&apos;s five cards are shown.</source>
        <translation>Las jugadas se clasifican cuando se muestran las cinco cartas de una mano.</translation>
    </message>
    <message>
        <source>Your hold: %1 — rank %2 of %3, </source>
        <translation>Tu jugada: %1 — puesto %2 de %3, </translation>
    </message>
    <message>
        <source>Your hold: %1, rank %2 of %3, </source>
        <translation>Tu jugada: %1, puesto %2 de %3, </translation>
    </message>
    <message>
        <source>costs %1 points against the best</source>
        <translation>cuesta %1 puntos frente a la mejor</translation>
    </message>
    <message>
        <source>under %1 points less than the best</source>
        <translation>menos de %1 puntos por debajo de la mejor</translation>
    </message>
    <message>
        <source>%1: %2 (%)</source>
        <translation>%1: %2 (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>coincide con la mejor jugada</translation>
    </message>
    <message>
        <source>the best hold is worth %1 points more</source>
        <translation>la mejor jugada vale %1 puntos más</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3 (%4)</source>
        <translation>Línea %1 de la tabla: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3; %4</source>
        <translation>Línea %1 de la tabla: %2, %3; %4</translation>
    </message>
    <message>
        <source>Not the best hold: it costs %1 points (best: %2). Press Change again to draw anyway.</source>
        <translation>No es la mejor jugada: cuesta %1 puntos (mejor: %2). Pulsa Cambiar otra vez para cambiar de todos modos.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Best hold.</source>
        <translation>Mejor jugada.</translation>
    </message>
    <message>
        <source>Your hold cost %1 points; best was %2.</source>
        <translation>Tu jugada costó %1 puntos; la mejor era %2.</translation>
    </message>
    <message>
        <source>%1, paid %2</source>
        <translation>%1, pagado %2</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>%1 against %2 expected: luck %3 points.</source>
        <translation>%1 frente a %2 esperados: suerte %3 puntos.</translation>
    </message>
    <message>
        <source>Stake %1, credit %2, jackpot %3</source>
        <translation>Apuesta %1, crédito %2, jackpot %3</translation>
    </message>
    <message>
        <source>; turned %1</source>
        <translation>; descubiertas %1</translation>
    </message>
    <message>
        <source>%1, %2: no call now</source>
        <translation>%1, %2: ninguna apuesta ahora</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1, %2: %3 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 points</source>
        <translation>%1, %2: %3 puntos</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>Hands played %1</source>
        <translation>Manos jugadas %1</translation>
    </message>
    <message>
        <source>Hands played: %1</source>
        <translation>Manos jugadas: %1</translation>
    </message>
    <message>
        <source>Best holds %1</source>
        <translation>Mejores jugadas %1</translation>
    </message>
    <message>
        <source>Holds equal to the best: %1 of %2</source>
        <translation>Jugadas iguales a la mejor: %1 de %2</translation>
    </message>
    <message>
        <source>Cost of the others %1</source>
        <translation>Coste de las demás %1</translation>
    </message>
    <message>
        <source>Total cost of the other holds: %1 points</source>
        <translation>Coste total de las demás jugadas: %1 puntos</translation>
    </message>
    <message>
        <source>Won %1 / expected %2</source>
        <translation>Ganados %1 / esperados %2</translation>
    </message>
    <message>
        <source>Points won: %1, against %2 expected</source>
        <translation>Puntos ganados: %1, frente a %2 esperados</translation>
    </message>
    <message>
        <source>Jackpots %1 (%2 points)</source>
        <translation>Jackpots %1 (%2 puntos)</translation>
    </message>
    <message>
        <source>Jackpots paid: %1, %2 points</source>
        <translation>Jackpots pagados: %1, %2 puntos</translation>
    </message>
    <message>
        <source>Biggest win %1</source>
        <translation>Mayor premio %1</translation>
    </message>
    <message>
        <source>Biggest win: %1</source>
        <translation>Mayor premio: %1</translation>
    </message>
    <message>
        <source>Credit over time: no hand yet</source>
        <translation>Crédito a lo largo del tiempo: aún ninguna mano</translation>
    </message>
    <message>
        <source>Credit over time: from %1 to %2 over %3 hands, lowest %4, highest %5</source>
        <translation>Crédito a lo largo del tiempo: de %1 a %2 en %3 manos, mínimo %4, máximo %5</translation>
    </message>
    <message>
        <source>credit over time</source>
        <translation>crédito a lo largo del tiempo</translation>
    </message>
</context>
<context>
    <name>quintavo::PracticeWindow</name>
    <message>
        <source>under %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>Quintavo practice</source>
        <translation>Quintavo: práctica</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>1 to 5 hold, Enter confirms, R closes</source>
        <translation>1 a 5 mantienen, Intro confirma, R cierra</translation>
    </message>
    <message>
        <source>Magic number</source>
        <translation>Número mágico</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Jackpot pool</source>
        <translation>Bote del jackpot</translation>
    </message>
    <message>
        <source>&amp;Magic number</source>
        <translation>&amp;Número mágico</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Apuesta</translation>
    </message>
    <message>
        <source>&amp;Jackpot pool</source>
        <translation>Bote del &amp;jackpot</translation>
    </message>
    <message>
        <source>Lines you missed come back</source>
        <translation>Vuelven las líneas falladas</translation>
    </message>
    <message>
        <source>Random deals</source>
        <translation>Manos al azar</translation>
    </message>
    <message>
        <source>One chart line</source>
        <translation>Una línea de la tabla</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Chart line to drill</source>
        <translation>Línea de la tabla para practicar</translation>
    </message>
    <message>
        <source>&amp;Deals</source>
        <translation>Ma&amp;nos</translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>ninguna: cambia las cinco</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>las cinco cartas</translation>
    </message>
    <message>
        <source>line %1 of %2: %3</source>
        <translation>línea %1 de %2: %3</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Preparando las probabilidades…</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Elige las cartas que mantienes</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Evaluada</translation>
    </message>
    <message>
        <source>No deal of that line came up: a random hand</source>
        <translation>No salió ninguna mano de esa línea: una mano al azar</translation>
    </message>
    <message>
        <source>A line you missed</source>
        <translation>Una línea que fallaste</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Práctica: %1</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Siguiente mano</translation>
    </message>
    <message>
        <source>Confirm hold</source>
        <translation>Confirmar la jugada</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>MANTENER</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carta %1: %2, mantenida</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>Card %1 held</source>
        <translation>Carta %1 mantenida</translation>
    </message>
    <message>
        <source>Card %1 not held</source>
        <translation>Carta %1 no mantenida</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>apuesta %1</translation>
    </message>
    <message>
        <source>Right: the best hold, worth %1 points (%2).</source>
        <translation>Correcto: la mejor jugada, vale %1 puntos (%2).</translation>
    </message>
    <message>
        <source>It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).</source>
        <translation>Cuesta %1 puntos: %2 frente a %3 de la mejor jugada (%4; puesto %5 de 32).</translation>
    </message>
    <message>
        <source>Best hold: %1</source>
        <translation>Mejor jugada: %1</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>coincide con la mejor jugada</translation>
    </message>
    <message>
        <source>not the best hold here</source>
        <translation>aquí no es la mejor jugada</translation>
    </message>
    <message>
        <source>Chart, %1 — keep %2 (%3)</source>
        <translation>Tabla, %1 — mantén %2 (%3)</translation>
    </message>
    <message>
        <source>Chart, %1, keep %2, %3</source>
        <translation>Tabla, %1, mantén %2, %3</translation>
    </message>
    <message>
        <source>Hands %1 · right %2 · total cost %3 points</source>
        <translation>Manos %1 · correctas %2 · coste total %3 puntos</translation>
    </message>
    <message>
        <source>Hands %1, right %2, total cost %3 points</source>
        <translation>Manos %1, correctas %2, coste total %3 puntos</translation>
    </message>
    <message>
        <source>No line missed now.</source>
        <translation>Ninguna línea fallada ahora.</translation>
    </message>
    <message>
        <source>Lines still missed: %1</source>
        <translation>Líneas aún falladas: %1</translation>
    </message>
</context>
<context>
    <name>quintavo::TINFO</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Close the rules</source>
        <translation>Cerrar las reglas</translation>
    </message>
    <message>
        <source>Jolly card</source>
        <translation>Carta comodín</translation>
    </message>
    <message>
        <source>Bad jolly card</source>
        <translation>Carta comodín malo</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>For best play set screen at 800x600</source>
        <translation>Mejor con pantalla a 800x600</translation>
    </message>
    <message>
        <source>All above plus </source>
        <translation>Todas más</translation>
    </message>
    <message>
        <source>Every Jolly, Jackpot increases %1 Points.</source>
        <translation>Cada comodín suma %1 puntos al jackpot.</translation>
    </message>
    <message>
        <source>You win Jackpot when you get a Poker.</source>
        <translation>Ganas el jackpot al conseguir un póker.</translation>
    </message>
    <message>
        <source>1 Magic Number</source>
        <translation>1 número mágico</translation>
    </message>
    <message>
        <source>2 Magic Numbers</source>
        <translation>2 números mágicos</translation>
    </message>
    <message>
        <source>3 Magic Numbers</source>
        <translation>3 números mágicos</translation>
    </message>
    <message>
        <source>4 Magic Numbers</source>
        <translation>4 números mágicos</translation>
    </message>
    <message>
        <source>A to 6 =</source>
        <translation>De A a 6 =</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJA</translation>
    </message>
    <message>
        <source>8 to K =</source>
        <translation>De 8 a K =</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>7 =</source>
        <translation>7 =</translation>
    </message>
    <message>
        <source>NEUTRAL</source>
        <translation>NEUTRAL</translation>
    </message>
    <message>
        <source>win %1</source>
        <translation>premio %1</translation>
    </message>
    <message>
        <source>Loose %1% of</source>
        <translation>¡Pierdes el %1&#xa0;%</translation>
    </message>
    <message>
        <source>your credit !!!</source>
        <translation>del crédito!!!</translation>
    </message>
    <message>
        <source>WINNING HANDS</source>
        <translation>MANOS GANADORAS</translation>
    </message>
    <message>
        <source>Normal Points</source>
        <translation>Puntos normales</translation>
    </message>
    <message>
        <source>Joker Points</source>
        <translation>Puntos comodín</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>MAGIC NUMBERS</source>
        <translation>NÚMEROS MÁGICOS</translation>
    </message>
    <message>
        <source>Normal Points plus:</source>
        <translation>Puntos normales más:</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOBLE O NADA</translation>
    </message>
    <message>
        <source>Bad Jolly</source>
        <translation>Comodín malo</translation>
    </message>
</context>
<context>
    <name>quintavo::TMagicNumber</name>
    <message>
        <source>Choose your magic number</source>
        <translation>Elige tu número mágico</translation>
    </message>
    <message>
        <source>Quintavo: choose a magic number</source>
        <translation>Quintavo: elige un número mágico</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Número mágico %1</translation>
    </message>
    <message>
        <source>highlighted: Enter picks it</source>
        <translation>resaltado: Intro lo elige</translation>
    </message>
</context>
<context>
    <name>quintavo::TPRINCIPALE</name>
    <message>
        <source>SAVE THIS PICTURE TO %1</source>
        <translation>GUARDAR ESTA IMAGEN EN %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDITO</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>Trébol de cuatro hojas</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>SALIR DEL JUEGO</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>SEXY/NORMAL</source>
        <translation>SEXY/NORMAL</translation>
    </message>
    <message>
        <source>Swap picture and title</source>
        <translation>Cambiar imagen y título</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>AMBIENT ON/OFF</source>
        <translation>MÚSICA SÍ/NO</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Música sí o no</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Jackpot paid out</source>
        <translation>Jackpot pagado</translation>
    </message>
    <message>
        <source>Quintavo title picture</source>
        <translation>Imagen del título de Quintavo</translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n point</source>
        <translation>
            <numerusform>Apuesta, %n punto</numerusform>
            <numerusform>Apuesta, %n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n points</source>
        <translation>
            <numerusform>Apuesta, %n punto</numerusform>
            <numerusform>Apuesta, %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 caption: %2</source>
        <translation>Rótulo de la carta %1: %2</translation>
    </message>
    <message>
        <source>%1 pays %2, lit</source>
        <translation>%1 paga %2, encendida</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>%1 payout: %2</source>
        <translation>%1, premio: %2</translation>
    </message>
    <message>
        <source>Magic mark %1, flickering</source>
        <translation>Marca mágica %1, parpadea</translation>
    </message>
    <message>
        <source>Magic mark %1</source>
        <translation>Marca mágica %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Imagen de premio</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Número mágico %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carta %1: %2, mantenida</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
</context>
<context>
    <name>quintavo::TRADDOPPIO</name>
    <message>
        <source>Anxious boy</source>
        <translation>Chico nervioso</translation>
    </message>
    <message>
        <source>Cheering boy</source>
        <translation>Chico que celebra</translation>
    </message>
    <message>
        <source>Angry boy</source>
        <translation>Chico enfadado</translation>
    </message>
    <message>
        <source>RADDOPPIO</source>
        <translation>DOBLE O NADA</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDITO</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Mitad</translation>
    </message>
    <message>
        <source>Card suits</source>
        <translation>Palos de la baraja</translation>
    </message>
    <message>
        <source>Jolly: stake times three</source>
        <translation>Comodín: apuesta por tres</translation>
    </message>
    <message>
        <source>Low or High?</source>
        <translation>¿Baja o alta?</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Carta %1: boca abajo</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
</context>
</TS>
