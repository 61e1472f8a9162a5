"""The synthesiser behind every sound of the game. content/sound/README.md explains what it reads."""
