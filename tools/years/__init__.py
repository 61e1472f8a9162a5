"""Turns the sources of content/year into level scripts."""
