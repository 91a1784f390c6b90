# SPDX-License-Identifier: GPL-3.0-or-later
"""The words drawn into the pictures, in every language the game ships.

English is the source: each picture names its words in English, and a
language draws its own word in their place. The terms are those of
docs/translations/glossary.md; keep the two in step.

A language draws its own variant of a picture only where one of the
picture's words differs from the English; elsewhere the game shows the
English picture.
"""

LANGUAGES = ("en", "it", "de", "fr", "es")

# U+202F, the narrow no-break space French sets before ? and !
NNBSP = "\u202f"

WORDS = {
    "it": {
        "Draw": "Gioca",
        "Change": "Cambia",
        "Double": "Raddoppia",
        "Take": "Incassa",
        "Low": "Bassa",
        "High": "Alta",
        "Bet": "Punta",
        "JACKPOT !!!": "JACKPOT!!!",
        "Choose your Magic Number": "Scegli il numero magico",
        "Low or High?": "Bassa o alta?",
        "YOU WIN": "HAI VINTO",
        "GAME OVER": "GAME OVER",
        "Treasure Show": "Show del Tesoro",
        "credits": "crediti",
        "JOLLY": "JOLLY",
    },
    "de": {
        "Draw": "Geben",
        "Change": "Tauschen",
        "Double": "Verdoppeln",
        "Take": "Nehmen",
        "Low": "Tief",
        "High": "Hoch",
        "Bet": "Einsatz",
        "JACKPOT !!!": "JACKPOT!!!",
        "Choose your Magic Number": "Wähle deine magische Zahl",
        "Low or High?": "Tief oder hoch?",
        "YOU WIN": "GEWONNEN",
        "GAME OVER": "GAME OVER",
        "Treasure Show": "Schatz-Show",
        "credits": "Punkte",
        "JOLLY": "JOKER",
    },
    "fr": {
        "Draw": "Donner",
        "Change": "Changer",
        "Double": "Doubler",
        "Take": "Encaisser",
        "Low": "Basse",
        "High": "Haute",
        "Bet": "Mise",
        "JACKPOT !!!": "JACKPOT !!!",
        "Choose your Magic Number": "Choisissez votre numéro magique",
        "Low or High?": "Basse ou haute" + NNBSP + "?",
        "YOU WIN": "GAGNÉ" + NNBSP + "!",
        "GAME OVER": "GAME OVER",
        "Treasure Show": "Show du Trésor",
        "credits": "crédits",
        "JOLLY": "JOKER",
    },
    "es": {
        "Draw": "Repartir",
        "Change": "Cambiar",
        "Double": "Doblar",
        "Take": "Cobrar",
        "Low": "Baja",
        "High": "Alta",
        "Bet": "Apuesta",
        "JACKPOT !!!": "¡¡¡JACKPOT!!!",
        "Choose your Magic Number": "Elige tu número mágico",
        "Low or High?": "¿Baja o alta?",
        "YOU WIN": "¡HAS GANADO!",
        "GAME OVER": "GAME OVER",
        "Treasure Show": "Show del Tesoro",
        "credits": "créditos",
        "JOLLY": "COMODÍN",
    },
}


def word(lang, english):
    """The word of lang for an English word (the English where the language has none)."""
    if lang == "en":
        return english
    return WORDS[lang][english]


def differs(lang, englishes):
    """Whether any of these words reads otherwise in lang."""
    return any(word(lang, e) != e for e in englishes)
