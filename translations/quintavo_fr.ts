<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Utilisation : quintavo [OPTION]
Quintavo, un vidéo poker avec un joker, un numéro magique, un jackpot et un
quitte ou double. Sans option, il ouvre sa première fenêtre, où l&apos;on choisit
le numéro magique ; toute la partie se joue ensuite à la souris ou au clavier.

Options :
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Tout autre argument est refusé (code de sortie 2). Sans écran, le jeu le
dit en une ligne et quitte avec le code 3 ; si le système lui refuse de la
mémoire ou un thread (une limite comme ulimit -v), avec le code 1. Les
probabilités exactes du jeu sont calculées par quintavo-odds.
</translation>
    </message>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo : argument inattendu %1 ; voir quintavo --help</translation>
    </message>
</context>
</TS>
