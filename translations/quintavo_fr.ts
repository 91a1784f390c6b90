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
<context>
    <name>quintavo::PracticeWindow</name>
    <message>
        <source>under %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>Quintavo practice</source>
        <translation>Quintavo&#xa0;: entraînement</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>1 to 5 hold, Enter confirms, R closes</source>
        <translation>1 à 5 gardent, Entrée valide, R ferme</translation>
    </message>
    <message>
        <source>Magic number</source>
        <translation>Numéro magique</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Jackpot pool</source>
        <translation>Montant du jackpot</translation>
    </message>
    <message>
        <source>&amp;Magic number</source>
        <translation>&amp;Numéro magique</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Mise</translation>
    </message>
    <message>
        <source>&amp;Jackpot pool</source>
        <translation>Montant du &amp;jackpot</translation>
    </message>
    <message>
        <source>Lines you missed come back</source>
        <translation>Les lignes manquées reviennent</translation>
    </message>
    <message>
        <source>Random deals</source>
        <translation>Donnes au hasard</translation>
    </message>
    <message>
        <source>One chart line</source>
        <translation>Une ligne du tableau</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Chart line to drill</source>
        <translation>Ligne du tableau à travailler</translation>
    </message>
    <message>
        <source>&amp;Deals</source>
        <translation>&amp;Donnes</translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>aucune&#xa0;: changez les cinq</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>les cinq cartes</translation>
    </message>
    <message>
        <source>line %1 of %2: %3</source>
        <translation>ligne %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Préparation des probabilités…</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Choisissez les cartes à garder</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Évaluée</translation>
    </message>
    <message>
        <source>No deal of that line came up: a random hand</source>
        <translation>Aucune donne de cette ligne&#xa0;: une main au hasard</translation>
    </message>
    <message>
        <source>A line you missed</source>
        <translation>Une ligne que vous avez manquée</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Main suivante</translation>
    </message>
    <message>
        <source>Confirm hold</source>
        <translation>Valider le choix</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carte %1&#xa0;: %2, gardée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Card %1 held</source>
        <translation>Carte %1 gardée</translation>
    </message>
    <message>
        <source>Card %1 not held</source>
        <translation>Carte %1 non gardée</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>mise %1</translation>
    </message>
    <message>
        <source>Right: the best hold, worth %1 points (%2).</source>
        <translation>Juste&#xa0;: le meilleur choix, qui vaut %1 points (%2).</translation>
    </message>
    <message>
        <source>It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).</source>
        <translation>Coûte %1 points&#xa0;: %2 contre %3 pour le meilleur choix (%4&#x202f;; rang %5 sur 32).</translation>
    </message>
    <message>
        <source>Best hold: %1</source>
        <translation>Meilleur choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>identique au meilleur choix</translation>
    </message>
    <message>
        <source>not the best hold here</source>
        <translation>pas le meilleur choix ici</translation>
    </message>
    <message>
        <source>Chart, %1 — keep %2 (%3)</source>
        <translation>Tableau, %1 — gardez %2 (%3)</translation>
    </message>
    <message>
        <source>Chart, %1, keep %2, %3</source>
        <translation>Tableau, %1, gardez %2, %3</translation>
    </message>
    <message>
        <source>Hands %1 · right %2 · total cost %3 points</source>
        <translation>Mains %1 · justes %2 · coût total %3 points</translation>
    </message>
    <message>
        <source>Hands %1, right %2, total cost %3 points</source>
        <translation>Mains %1, justes %2, coût total %3 points</translation>
    </message>
    <message>
        <source>No line missed now.</source>
        <translation>Aucune ligne manquée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Lines still missed: %1</source>
        <translation>Lignes encore manquées&#xa0;: %1</translation>
    </message>
</context>
</TS>
