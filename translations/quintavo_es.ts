<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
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
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: argumento inesperado %1; consulte quintavo --help</translation>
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
        <translation>Tabla de %1 líneas</translation>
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
        <translation>por punto apostado</translation>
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
        <translation>combinaciones ganadoras, %</translation>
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
        <translation>Cambiando cartas…</translation>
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
        <translation>%1 puntos por debajo de la mejor jugada por el jackpot de %2 con apuesta %3 (sin jackpot es la mejor)</translation>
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
</TS>
