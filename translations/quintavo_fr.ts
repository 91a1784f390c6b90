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

Any other argument is refused (exit status 2). The exact odds of the game
are given by quintavo-odds.
</source>
        <translation>Utilisation : quintavo [OPTION]
Quintavo, un vidéo poker avec un joker, un numéro magique, un jackpot et un
quitte ou double. Sans option, il ouvre sa première fenêtre, où l&apos;on choisit
le numéro magique ; toute la partie se joue ensuite à la souris ou au clavier.

Options :
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Tout autre argument est refusé (code de sortie 2). Les probabilités exactes
du jeu sont calculées par quintavo-odds.
</translation>
    </message>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo : argument inattendu %1 ; voir quintavo --help</translation>
    </message>
</context>
<context>
    <name>quintavo::CoachWindow</name>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Compact coach or full coach</source>
        <translation>Entraîneur compact ou complet</translation>
    </message>
    <message>
        <source>Switch between the full coach and a compact one over the table&apos;s title picture</source>
        <translation>Bascule entre l’entraîneur complet et un entraîneur compact posé sur l’image de titre de la table</translation>
    </message>
    <message>
        <source>Chart of %1 lines</source>
        <translation>Table de %1 lignes</translation>
    </message>
    <message>
        <source>Strategy chart the coach follows</source>
        <translation>Table de stratégie suivie par l’entraîneur</translation>
    </message>
    <message>
        <source>The strategy chart whose line the coach shows: the longer, the closer to the best hold</source>
        <translation>La table de stratégie dont l’entraîneur montre la ligne : plus elle est longue, plus elle est proche des meilleures cartes à garder</translation>
    </message>
    <message>
        <source>per point bet</source>
        <translation>par point misé</translation>
    </message>
    <message>
        <source>Show the points of the holds per point bet instead of for the bet of the hand</source>
        <translation>Affiche les points de chaque choix par point misé plutôt que pour la mise de la main</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Mistake record</source>
        <translation>Relevé des erreurs</translation>
    </message>
    <message>
        <source>Risk by bet</source>
        <translation>Risque par mise</translation>
    </message>
    <message>
        <source>Chance that the game ends, by bet</source>
        <translation>Probabilité que la partie se termine, par mise</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>mise</translation>
    </message>
    <message>
        <source>ends within 100 hands</source>
        <translation>finit en 100 mains</translation>
    </message>
    <message>
        <source>ends before doubling</source>
        <translation>finit avant de doubler</translation>
    </message>
    <message>
        <source>Mistakes of the session, oldest first</source>
        <translation>Erreurs de la session, les plus anciennes d’abord</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>garder</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>winning lines, %</source>
        <translation>combinaisons gagnantes, %</translation>
    </message>
    <message>
        <source>Holds of the mistake opened, best first</source>
        <translation>Choix de l’erreur ouverte, le meilleur d’abord</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Distribution…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Changement des cartes…</translation>
    </message>
    <message>
        <source>The cards are being dealt: the holds are ranked once all five are shown.</source>
        <translation>Les cartes sont en cours de distribution : les choix sont classés dès que les cinq sont visibles.</translation>
    </message>
    <message>
        <source>Back at the table: credit %1.</source>
        <translation>De retour à la table : crédit %1.</translation>
    </message>
    <message>
        <source>%1 points per point bet expected, %2</source>
        <translation>%1 points attendus par point misé, %2</translation>
    </message>
    <message>
        <source>%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)</source>
        <translation>%1 points sous le meilleur choix à cause du jackpot de %2 à la mise %3 (sans jackpot, c’est le meilleur)</translation>
    </message>
    <message>
        <source>%1 points below the best hold: a deal the chart does not fit</source>
        <translation>%1 points sous le meilleur choix : une donne que la table ne couvre pas</translation>
    </message>
    <message>
        <source>Strategy chart of %1 lines, line %2: %3, %4; %5</source>
        <translation>Table de stratégie de %1 lignes, ligne %2 : %3, %4 ; %5</translation>
    </message>
    <message>
        <source>Low %1, High %2 points on average against taking the stake now</source>
        <translation>Basse %1, Haute %2 points en moyenne par rapport à encaisser la mise maintenant</translation>
    </message>
    <message>
        <source>Best: Take. %1.</source>
        <translation>Le mieux : Encaisser. %1.</translation>
    </message>
    <message>
        <source>Best: Low. %1.</source>
        <translation>Le mieux : Basse. %1.</translation>
    </message>
    <message>
        <source>Best: High. %1.</source>
        <translation>Le mieux : Haute. %1.</translation>
    </message>
    <message>
        <source>½ on the odd stake of %1 loses its odd point.</source>
        <translation>½ sur la mise impaire de %1 perd le point impair.</translation>
    </message>
    <message>
        <source>The chance that the game ends: between hands</source>
        <translation>La probabilité que la partie se termine : entre deux mains</translation>
    </message>
    <message>
        <source>Bet %1: game over within %2 hands %3, before %4 %5</source>
        <translation>Mise %1 : fin en %2 mains %3, avant %4 %5</translation>
    </message>
    <message>
        <source>At bet %1 the game ends within %2 hands with a chance of %3, and before the credit reaches %4 with a chance of %5; bet %6 ends it least often for the same growth</source>
        <translation>À la mise %1, la partie se termine en %2 mains avec une probabilité de %3, et avant que le crédit atteigne %4 avec une probabilité de %5 ; la mise %6 la termine le moins souvent pour la même croissance</translation>
    </message>
    <message>
        <source>bet %1, ends the game least often for the same growth</source>
        <translation>mise %1, termine la partie le moins souvent pour la même croissance</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>mise %1</translation>
    </message>
    <message>
        <source>ends within %1 hands: %2</source>
        <translation>finit en %1 mains : %2</translation>
    </message>
    <message>
        <source>ends before the credit reaches %1: %2</source>
        <translation>finit avant que le crédit atteigne %1 : %2</translation>
    </message>
    <message>
        <source>No hand drawn yet.</source>
        <translation>Aucune main jouée pour l’instant.</translation>
    </message>
    <message>
        <source>%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 (costing %6 or more per point bet).</source>
        <translation>%1 % du jeu parfait : les choix ont perdu %2 des %3 points attendus. Erreurs : %4, graves : %5 (coûtant %6 ou plus par point misé).</translation>
    </message>
    <message>
        <source>chart line %1</source>
        <translation>ligne %1 de la table</translation>
    </message>
    <message>
        <source>no chart line</source>
        <translation>aucune ligne de la table</translation>
    </message>
    <message>
        <source>Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11</source>
        <translation>Main %1 (mise %2) : %3 | gardé %4 = %5, meilleur %6 = %7, coût %8 (%9 par point misé), %10, %11</translation>
    </message>
    <message>
        <source>major</source>
        <translation>grave</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>légère</translation>
    </message>
</context>
</TS>
