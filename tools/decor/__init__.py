"""Composes the decors and the portraits from the drawings in content/decor/."""
