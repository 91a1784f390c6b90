<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Card</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>A card in words: %1 its rank ("queen"), %2 its suit ("diamonds").</extracomment>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>ace</source>
            <translation>as</translation>
        </message>
        <message>
            <source>two</source>
            <translation>deux</translation>
        </message>
        <message>
            <source>three</source>
            <translation>trois</translation>
        </message>
        <message>
            <source>four</source>
            <translation>quatre</translation>
        </message>
        <message>
            <source>five</source>
            <translation>cinq</translation>
        </message>
        <message>
            <source>six</source>
            <translation>six</translation>
        </message>
        <message>
            <source>seven</source>
            <translation>sept</translation>
        </message>
        <message>
            <source>eight</source>
            <translation>huit</translation>
        </message>
        <message>
            <source>nine</source>
            <translation>neuf</translation>
        </message>
        <message>
            <source>ten</source>
            <translation>dix</translation>
        </message>
        <message>
            <source>jack</source>
            <translation>valet</translation>
        </message>
        <message>
            <source>queen</source>
            <translation>dame</translation>
        </message>
        <message>
            <source>king</source>
            <translation>roi</translation>
        </message>
        <message>
            <source>hearts</source>
            <translation>cœur</translation>
        </message>
        <message>
            <source>diamonds</source>
            <translation>carreau</translation>
        </message>
        <message>
            <source>clubs</source>
            <translation>trèfle</translation>
        </message>
        <message>
            <source>spades</source>
            <translation>pique</translation>
        </message>
        <message>
            <source>jolly</source>
            <translation>joker</translation>
        </message>
        <message>
            <source>bad jolly</source>
            <translation>mauvais joker</translation>
        </message>
    </context>
    <context>
        <name>ChartPhrase</name>
        <message>
            <source>Nothing: draw five new cards</source>
            <translation>Rien : changez les cinq cartes</translation>
        </message>
        <message>
            <source>Jolly alone</source>
            <translation>Le joker seul</translation>
        </message>
        <message>
            <source>Magic cards alone</source>
            <translation>Les cartes magiques seules</translation>
        </message>
        <message>
            <source>Jolly + magic cards</source>
            <translation>Joker + cartes magiques</translation>
        </message>
        <message>
            <source>Magic cards if any, else draw five</source>
            <translation>Les cartes magiques s'il y en a, sinon changez les cinq</translation>
        </message>
        <message>
            <source>Jolly + magic cards if any</source>
            <translation>Joker + cartes magiques s'il y en a</translation>
        </message>
        <message>
            <source>Dealt {line}: hold all five</source>
            <translation>{line} servi : gardez les cinq</translation>
        </message>
        <message>
            <source>Dealt {line} with the jolly: hold all five</source>
            <translation>{line} servi avec le joker : gardez les cinq</translation>
        </message>
        <message>
            <source>Dealt straight or better: hold all five</source>
            <translation>Quinte ou mieux servie : gardez les cinq</translation>
        </message>
        <message>
            <source>Dealt straight or better with the jolly: hold all five</source>
            <translation>Quinte ou mieux servie avec le joker : gardez les cinq</translation>
        </message>
        <message>
            <source>Dealt {line} or better: hold the cards that pay</source>
            <translation>{line} ou mieux servi : gardez les cartes qui paient</translation>
        </message>
        <message>
            <source>Any dealt paying hand: hold the cards that pay</source>
            <translation>Toute main payante servie : gardez les cartes qui paient</translation>
        </message>
        <message>
            <source>Pair</source>
            <translation>Paire</translation>
        </message>
        <message>
            <source>Any pair</source>
            <translation>N'importe quelle paire</translation>
        </message>
        <message>
            <source>Three of a kind</source>
            <translation>Brelan</translation>
        </message>
        <message>
            <source>Four of a kind</source>
            <translation>Carré</translation>
        </message>
        <message>
            <source>Five of a kind</source>
            <translation>Cinq identiques</translation>
        </message>
        <message>
            <source>Two pairs</source>
            <translation>Deux paires</translation>
        </message>
        <message>
            <source>{ranks} alone</source>
            <translation>{ranks} seul</translation>
        </message>
        <message>
            <source>{ranks}, suited</source>
            <translation>{ranks} assortis</translation>
        </message>
        <message>
            <source>{ranks}, unsuited</source>
            <translation>{ranks} dépareillés</translation>
        </message>
        <message>
            <source>1 high card</source>
            <translation>1 carte haute</translation>
        </message>
        <message numerus="yes">
            <source>{n} high cards, suited</source>
            <translation>
                <numerusform>{n} carte haute assortie</numerusform>
                <numerusform>{n} cartes hautes assorties</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>{n} high cards, unsuited</source>
            <translation>
                <numerusform>{n} carte haute dépareillée</numerusform>
                <numerusform>{n} cartes hautes dépareillées</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>{n} to a royal flush</source>
            <translation>
                <numerusform>{n} carte pour une quinte royale</numerusform>
                <numerusform>{n} cartes pour une quinte royale</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>{n} to a straight flush</source>
            <translation>
                <numerusform>{n} carte pour une quinte flush</numerusform>
                <numerusform>{n} cartes pour une quinte flush</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>{n} to a flush</source>
            <translation>
                <numerusform>{n} carte pour une couleur</numerusform>
                <numerusform>{n} cartes pour une couleur</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>{n} to a straight</source>
            <translation>
                <numerusform>{n} carte pour une quinte</numerusform>
                <numerusform>{n} cartes pour une quinte</numerusform>
            </translation>
        </message>
        <message>
            <source> of jacks or better</source>
            <translation> de valets ou mieux</translation>
        </message>
        <message>
            <source> of tens or lower</source>
            <translation> de dix ou moins</translation>
        </message>
        <message>
            <source> of the magic rank</source>
            <translation> du numéro magique</translation>
        </message>
        <message>
            <source>, with the jolly</source>
            <translation>, avec le joker</translation>
        </message>
        <message>
            <source>, 1 way to fill</source>
            <translation>, 1 façon de la compléter</translation>
        </message>
        <message numerus="yes">
            <source>, {n} ways to fill</source>
            <translation>
                <numerusform>, {n} façon de la compléter</numerusform>
                <numerusform>, {n} façons de la compléter</numerusform>
            </translation>
        </message>
        <message>
            <source>, needing a magic card</source>
            <translation>, il faut une carte magique</translation>
        </message>
        <message>
            <source>, needing no magic card</source>
            <translation>, sans besoin de carte magique</translation>
        </message>
        <message>
            <source>, all needing a magic card</source>
            <translation>, toutes avec une carte magique</translation>
        </message>
        <message numerus="yes">
            <source>, {n} needing a magic card</source>
            <translation>
                <numerusform>, {n} avec une carte magique</numerusform>
                <numerusform>, {n} avec une carte magique</numerusform>
            </translation>
        </message>
        <message>
            <source>, none needing a magic card</source>
            <translation>, aucune avec une carte magique</translation>
        </message>
        <message>
            <source>, no high card</source>
            <translation>, aucune carte haute</translation>
        </message>
        <message>
            <source>, 1 high card</source>
            <translation>, 1 carte haute</translation>
        </message>
        <message numerus="yes">
            <source>, {n} high cards</source>
            <translation>
                <numerusform>, {n} carte haute</numerusform>
                <numerusform>, {n} cartes hautes</numerusform>
            </translation>
        </message>
        <message>
            <source> + magic cards</source>
            <translation> + cartes magiques</translation>
        </message>
        <message>
            <source> + magic cards if any</source>
            <translation> + cartes magiques s'il y en a</translation>
        </message>
        <message>
            <source> (no magic card held)</source>
            <translation> (aucune carte magique gardée)</translation>
        </message>
        <message>
            <source> (1 magic card held)</source>
            <translation> (1 carte magique gardée)</translation>
        </message>
        <message numerus="yes">
            <source> ({n} magic cards held)</source>
            <translation>
                <numerusform> ({n} carte magique gardée)</numerusform>
                <numerusform> ({n} cartes magiques gardées)</numerusform>
            </translation>
        </message>
        <message>
            <source> (no magic card in the hand)</source>
            <translation> (aucune carte magique en main)</translation>
        </message>
        <message>
            <source> (1 magic card held, no other in the hand)</source>
            <translation> (1 carte magique gardée, aucune autre en main)</translation>
        </message>
        <message numerus="yes">
            <source> ({n} magic cards held, no other in the hand)</source>
            <translation>
                <numerusform> ({n} carte magique gardée, aucune autre en main)</numerusform>
                <numerusform> ({n} cartes magiques gardées, aucune autre en main)</numerusform>
            </translation>
        </message>
        <message>
            <source>five of a kind</source>
            <translation>cinq identiques</translation>
        </message>
        <message>
            <source>royal flush</source>
            <translation>quinte royale</translation>
        </message>
        <message>
            <source>straight flush</source>
            <translation>quinte flush</translation>
        </message>
        <message>
            <source>four of a kind</source>
            <translation>carré</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>couleur</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>quinte</translation>
        </message>
        <message>
            <source>three of a kind</source>
            <translation>brelan</translation>
        </message>
        <message>
            <source>two pairs</source>
            <translation>deux paires</translation>
        </message>
        <message>
            <source>jacks or better</source>
            <translation>valets ou mieux</translation>
        </message>
        <message>
            <source>ten</source>
            <translation>dix</translation>
        </message>
        <message>
            <source>jack</source>
            <translation>valet</translation>
        </message>
        <message>
            <source>queen</source>
            <translation>dame</translation>
        </message>
        <message>
            <source>king</source>
            <translation>roi</translation>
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
            <translation> et </translation>
        </message>
    </context>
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
quitte ou double. Sans option, il ouvre sa première fenêtre, où l'on choisit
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
        <name>Error</name>
        <message>
            <source>no file name</source>
            <translation>aucun nom de fichier</translation>
        </message>
        <message>
            <source>the folder %1 cannot be created: %2</source>
            <translation>impossible de créer le dossier %1 : %2</translation>
        </message>
        <message>
            <source>The picture could not be saved as %1.
%2</source>
            <translation>Impossible d'enregistrer l'image sous %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>Figure</name>
        <message>
            <source>Stake</source>
            <translation>Mise</translation>
        </message>
        <message>
            <source>Credit</source>
            <translation>Crédit</translation>
        </message>
        <message>
            <source>Jackpot</source>
            <translation>Jackpot</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>A figure for a screen reader: "Credit: 105".</extracomment>
            <translation>%1 : %2</translation>
        </message>
    </context>
    <context>
        <name>Paytable</name>
        <message>
            <source>Five of a Kind</source>
            <translation>Cinq identiques</translation>
        </message>
        <message>
            <source>Royal Flush</source>
            <translation>Quinte royale</translation>
        </message>
        <message>
            <source>Straight Flush</source>
            <translation>Quinte flush</translation>
        </message>
        <message>
            <source>Four of a Kind</source>
            <translation>Carré</translation>
        </message>
        <message>
            <source>Full House</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Flush</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Quinte</translation>
        </message>
        <message>
            <source>Three of a Kind</source>
            <translation>Brelan</translation>
        </message>
        <message>
            <source>Two Pairs</source>
            <translation>Deux paires</translation>
        </message>
        <message>
            <source>Jacks or Better</source>
            <translation>Valets ou mieux</translation>
        </message>
    </context>
    <context>
        <name>SlotCaption</name>
        <message>
            <source>DRAW</source>
            <translation>DONNER</translation>
        </message>
        <message>
            <source>CHANGE</source>
            <translation>CHANGER</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>GARDER</translation>
        </message>
    </context>
    <context>
        <name>Sound</name>
        <message>
            <source>%1 hours %2 minutes</source>
            <translation>%1 heures %2 minutes</translation>
        </message>
        <message>
            <source>%1 minutes %2 seconds</source>
            <translation>%1 minutes %2 secondes</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 secondes</translation>
        </message>
        <message>
            <source>It is not a WAV sound; the game's sounds are WAV files, whatever their extension.</source>
            <translation>Ce n'est pas un son WAV ; les sons du jeu sont des fichiers WAV, quelle que soit leur extension.</translation>
        </message>
        <message>
            <source>The file is empty: it holds no sound.</source>
            <translation>Le fichier est vide : il ne contient aucun son.</translation>
        </message>
        <message>
            <source>Its WAV header is damaged, so it cannot be played.</source>
            <translation>Son en-tête WAV est endommagé, il ne peut donc pas être lu.</translation>
        </message>
        <message>
            <source>It holds no sound: the WAV file ends before its format or its data.</source>
            <translation>Il ne contient aucun son : le fichier WAV s'arrête avant son format ou ses données.</translation>
        </message>
        <message>
            <source>Its sound is stored in a form the game cannot play (WAV encoding %1).</source>
            <translation>Le son est enregistré sous une forme que le jeu ne sait pas lire (codage WAV %1).</translation>
        </message>
        <message>
            <source>Its header says it lasts %1, longer than the %2 minutes a sound of the game may last.</source>
            <translation>Son en-tête indique une durée de %1, plus que les %2 minutes que peut durer un son du jeu.</translation>
        </message>
        <message>
            <source>It holds more samples than a sound of the game may have (%1 channels at %2 Hz).</source>
            <translation>Il contient plus d'échantillons qu'un son du jeu ne peut en avoir (%1 canaux à %2 Hz).</translation>
        </message>
        <message>
            <source>The file does not exist (%1).</source>
            <translation>Le fichier n'existe pas (%1).</translation>
        </message>
        <message>
            <source>The file cannot be read: %1.</source>
            <translation>Impossible de lire le fichier : %1.</translation>
        </message>
        <message>
            <source>It is not a regular file, so it cannot be a sound.</source>
            <translation>Ce n'est pas un fichier ordinaire, ce ne peut donc pas être un son.</translation>
        </message>
        <message>
            <source>The file is %1 bytes long, more than the %2 MB a sound of the game may have.</source>
            <translation>Le fichier fait %1 octets, plus que les %2 Mo que peut avoir un son du jeu.</translation>
        </message>
        <message>
            <source>Its sound is damaged and cannot be decoded.</source>
            <translation>Le son est endommagé et ne peut pas être décodé.</translation>
        </message>
        <message>
            <source>Its sound is damaged and cannot be decoded (%1).</source>
            <translation>Le son est endommagé et ne peut pas être décodé (%1).</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be opened.
%2</source>
            <translation>Impossible d'ouvrir le fichier son %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>quintavo::TINFO</name>
        <message>
            <source>CLOSE</source>
            <translation>FERMER</translation>
        </message>
        <message>
            <source>Close the rules</source>
            <translation>Fermer les règles</translation>
        </message>
        <message>
            <source>Jolly card</source>
            <translation>Carte joker</translation>
        </message>
        <message>
            <source>Bad jolly card</source>
            <translation>Carte mauvais joker</translation>
        </message>
        <message>
            <source>Rules</source>
            <translation>Règles</translation>
        </message>
        <message>
            <source>For best play set screen at 800x600</source>
            <translation>Pour bien jouer, écran en 800x600</translation>
        </message>
        <message>
            <source>All above plus </source>
            <translation>Toutes plus</translation>
        </message>
        <message>
            <source>Every Jolly, Jackpot increases %1 Points.</source>
            <translation>Chaque joker ajoute %1 points au jackpot.</translation>
        </message>
        <message>
            <source>You win Jackpot when you get a Poker.</source>
            <translation>Vous gagnez le jackpot avec un carré.</translation>
        </message>
        <message>
            <source>1 Magic Number</source>
            <translation>1 numéro magique</translation>
        </message>
        <message>
            <source>2 Magic Numbers</source>
            <translation>2 numéros magiques</translation>
        </message>
        <message>
            <source>3 Magic Numbers</source>
            <translation>3 numéros magiques</translation>
        </message>
        <message>
            <source>4 Magic Numbers</source>
            <translation>4 numéros magiques</translation>
        </message>
        <message>
            <source>A to 6 =</source>
            <translation>De A à 6 =</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>BASSE</translation>
        </message>
        <message>
            <source>8 to K =</source>
            <translation>De 8 à K =</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HAUTE</translation>
        </message>
        <message>
            <source>7 =</source>
            <translation>7 =</translation>
        </message>
        <message>
            <source>NEUTRAL</source>
            <translation>NEUTRE</translation>
        </message>
        <message>
            <source>win %1</source>
            <translation>gain %1</translation>
        </message>
        <message>
            <source>Loose %1% of</source>
            <translation>Perte de %1 %</translation>
        </message>
        <message>
            <source>your credit !!!</source>
            <translation>du crédit !!!</translation>
        </message>
        <message>
            <source>WINNING HANDS</source>
            <translation>MAINS GAGNANTES</translation>
        </message>
        <message>
            <source>Normal Points</source>
            <translation>Points normaux</translation>
        </message>
        <message>
            <source>Joker Points</source>
            <translation>Points joker</translation>
        </message>
        <message>
            <source>JACKPOT</source>
            <translation>JACKPOT</translation>
        </message>
        <message>
            <source>MAGIC NUMBERS</source>
            <translation>NUMÉROS MAGIQUES</translation>
        </message>
        <message>
            <source>Normal Points plus:</source>
            <translation>Points normaux plus :</translation>
        </message>
        <message>
            <source>DOUBLE</source>
            <translation>QUITTE OU DOUBLE</translation>
        </message>
        <message>
            <source>Bad Jolly</source>
            <translation>Mauvais joker</translation>
        </message>
    </context>
    <context>
        <name>quintavo::TMagicNumber</name>
        <message>
            <source>Choose your magic number</source>
            <translation>Choisissez votre numéro magique</translation>
        </message>
        <message>
            <source>Quintavo: choose a magic number</source>
            <translation>Quintavo : choisissez un numéro magique</translation>
        </message>
        <message>
            <source>Magic number %1</source>
            <translation>Numéro magique %1</translation>
        </message>
        <message>
            <source>highlighted: Enter picks it</source>
            <translation>en surbrillance : Entrée le choisit</translation>
        </message>
    </context>
    <context>
        <name>quintavo::TPRINCIPALE</name>
        <message>
            <source>SAVE THIS PICTURE TO %1</source>
            <translation>ENREGISTRER CETTE IMAGE DANS %1</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Donner</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Changer</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Encaisser</translation>
        </message>
        <message>
            <source>Double</source>
            <translation>Doubler</translation>
        </message>
        <message>
            <source>CREDIT</source>
            <translation>CRÉDIT</translation>
        </message>
        <message>
            <source>Clover</source>
            <translation>Trèfle à quatre feuilles</translation>
        </message>
        <message>
            <source>EXIT GAME</source>
            <translation>QUITTER LE JEU</translation>
        </message>
        <message>
            <source>Exit game</source>
            <translation>Quitter le jeu</translation>
        </message>
        <message>
            <source>SEXY/NORMAL</source>
            <translation>SEXY/NORMAL</translation>
        </message>
        <message>
            <source>Swap picture and title</source>
            <translation>Échanger image et titre</translation>
        </message>
        <message>
            <source>INFO</source>
            <translation>INFO</translation>
        </message>
        <message>
            <source>Rules</source>
            <translation>Règles</translation>
        </message>
        <message>
            <source>AMBIENT ON/OFF</source>
            <translation>MUSIQUE OUI/NON</translation>
        </message>
        <message>
            <source>Music on or off</source>
            <translation>Musique oui ou non</translation>
        </message>
        <message>
            <source>JACKPOT</source>
            <translation>JACKPOT</translation>
        </message>
        <message>
            <source>Jackpot paid out</source>
            <translation>Jackpot payé</translation>
        </message>
        <message>
            <source>Quintavo title picture</source>
            <translation>Image de titre de Quintavo</translation>
        </message>
        <message numerus="yes">
            <source>Bet, %n point</source>
            <translation>
                <numerusform>Mise, %n point</numerusform>
                <numerusform>Mise, %n points</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Bet, %n points</source>
            <translation>
                <numerusform>Mise, %n point</numerusform>
                <numerusform>Mise, %n points</numerusform>
            </translation>
        </message>
        <message>
            <source>Card %1 caption: %2</source>
            <translation>Légende de la carte %1 : %2</translation>
        </message>
        <message>
            <source>%1 pays %2, lit</source>
            <translation>%1 paie %2, allumée</translation>
        </message>
        <message>
            <source>%1 pays %2</source>
            <translation>%1 paie %2</translation>
        </message>
        <message>
            <source>%1 payout: %2</source>
            <translation>%1, gain : %2</translation>
        </message>
        <message>
            <source>Magic mark %1, flickering</source>
            <translation>Marque magique %1, clignote</translation>
        </message>
        <message>
            <source>Magic mark %1</source>
            <translation>Marque magique %1</translation>
        </message>
        <message>
            <source>Game over</source>
            <translation>Game over</translation>
        </message>
        <message>
            <source>Reward picture</source>
            <translation>Image de récompense</translation>
        </message>
        <message>
            <source>Magic number %1</source>
            <translation>Numéro magique %1</translation>
        </message>
        <message>
            <source>face down</source>
            <translation>face cachée</translation>
        </message>
        <message>
            <source>Card %1: %2, held</source>
            <translation>Carte %1 : %2, gardée</translation>
        </message>
        <message>
            <source>Card %1: %2</source>
            <translation>Carte %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>quintavo::TRADDOPPIO</name>
        <message>
            <source>Anxious boy</source>
            <translation>Garçon inquiet</translation>
        </message>
        <message>
            <source>Cheering boy</source>
            <translation>Garçon qui exulte</translation>
        </message>
        <message>
            <source>Angry boy</source>
            <translation>Garçon en colère</translation>
        </message>
        <message>
            <source>RADDOPPIO</source>
            <translation>QUITTE OU DOUBLE</translation>
        </message>
        <message>
            <source>Double up</source>
            <translation>Quitte ou double</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Encaisser</translation>
        </message>
        <message>
            <source>CREDIT</source>
            <translation>CRÉDIT</translation>
        </message>
        <message>
            <source>You win</source>
            <translation>Gagné</translation>
        </message>
        <message>
            <source>You lost</source>
            <translation>Perdu</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Moitié</translation>
        </message>
        <message>
            <source>Card suits</source>
            <translation>Couleurs des cartes</translation>
        </message>
        <message>
            <source>Jolly: stake times three</source>
            <translation>Joker : mise fois trois</translation>
        </message>
        <message>
            <source>Low or High?</source>
            <translation>Basse ou haute ?</translation>
        </message>
        <message>
            <source>JACKPOT</source>
            <translation>JACKPOT</translation>
        </message>
        <message>
            <source>Card %1: face down</source>
            <translation>Carte %1 : face cachée</translation>
        </message>
        <message>
            <source>Card %1: %2</source>
            <translation>Carte %1 : %2</translation>
        </message>
    </context>
</TS>
