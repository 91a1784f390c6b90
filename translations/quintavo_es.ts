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
