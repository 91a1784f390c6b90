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
</TS>
