<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: quintavo [OPTION]
Quintavo, ein Videopoker mit Joker, magischer Zahl, Jackpot und einem
Verdopplungsspiel. Ohne Option öffnet es sein erstes Fenster, in dem die
magische Zahl gewählt wird; danach wird das ganze Spiel mit der Maus oder
den Tasten gespielt.

Optionen:
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Jedes andere Argument wird abgelehnt (Exit-Status 2). Ohne Bildschirm sagt
das Spiel dies in einer Zeile und endet mit Status 3; verweigert ihm das
System Speicher oder einen Thread (eine Grenze wie ulimit -v), mit Status 1.
Die genauen Gewinnchancen des Spiels berechnet quintavo-odds.
</translation>
    </message>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: unerwartetes Argument %1; siehe quintavo --help</translation>
    </message>
</context>
</TS>
