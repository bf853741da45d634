class ContentError(Exception):
    """A mistake in the content. The message starts with where it is."""
