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
</TS>
